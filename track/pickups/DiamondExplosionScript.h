#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class ParticleEmitter;

/// The burst of a collected diamond. It plays when taken from its pool, and then returns there by itself.
class DiamondExplosionScript : public Component {
public:
    explicit DiamondExplosionScript(ParticleEmitter& effect);

    Ref<ParticleEmitter> ps;

    void OnEnable() override;

private:
    void ReturnToPool();
};

}  // namespace vantoro
