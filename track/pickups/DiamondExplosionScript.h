#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

/// The burst of a collected diamond. It plays when taken from its pool, and then returns there by itself.
class DiamondExplosionScript : public Component {
public:
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
