#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantoro {

class ParticleEmitter;
class RigidBody;

/// Drives its body with four jets, fired by the input axes or by holding a quarter of the screen.
class PlayerJetThrustController : public Component {
public:
    /// The flames. Each is optional.
    Ref<ParticleEmitter> leftBackFireParticleSystem, rightBackFireParticleSystem;
    Ref<ParticleEmitter> leftForwardFireParticleSystem, rightForwardFireParticleSystem;
    /// A jet pushes along its object's forward axis.
    Ref<SceneObject> leftBackFireGO, rightBackFireGO, leftForwardFireGO, rightForwardFireGO;
    bool isLeftBackThustOn = false, isRightBackThustOn = false;
    bool isLeftForwardThustOn = false, isRightForwardThustOn = false;
    Ref<RigidBody> rb;
    float ThrustForce = 0;

    void OnFirstFrame() override;
    void OnUpdate(float) override;
    void OnPhysicsStep(float) override;

private:
    struct Jet {
        SceneObject* nozzle;
        ParticleEmitter* flame;
        bool on;
    };

    std::array<Jet, 4> Jets() const;
    void ReadAxes();
    void ReadScreen();
    void FireJetAt(Vec2 screenPoint);
};

}  // namespace vantoro
