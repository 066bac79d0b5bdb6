#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantoro {

class ParticleEmitter;
class RigidBody;

/// Drives its body with four jets, fired by the input axes or by holding a quarter of the screen.
class PlayerJetThrustController : public Component {
public:
    struct Jet {
        Ref<SceneObject> fireGO;                  ///< It pushes along this object's forward axis.
        Ref<ParticleEmitter> fireParticleSystem;  ///< Optional.
        bool isThustOn = false;
    };

    Jet leftBack, rightBack, leftForward, rightForward;
    Ref<RigidBody> rb;
    float ThrustForce = 0;

    void OnFirstFrame() override;
    void OnUpdate(float) override;
    void OnPhysicsStep(float) override;

private:
    std::array<Jet*, 4> Jets() { return {&leftBack, &rightBack, &leftForward, &rightForward}; }
    void ReadAxes();
    void ReadScreen();
    Jet& JetAt(Vec2 screenPoint);
};

}  // namespace vantoro
