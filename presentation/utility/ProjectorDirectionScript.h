#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantoro {

class Material;

/// Tells a projector's material which way its object points.
class ProjectorDirectionScript : public Component {
public:
    std::shared_ptr<Material> material;

    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
