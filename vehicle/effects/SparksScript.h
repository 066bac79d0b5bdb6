#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace vantoro {

class ParticleEmitter;
class RigidBody;

/// Throws sparks where its object's body hits or scrapes something. A landing throws none.
class SparksScript : public Component {
public:
    Ref<ParticleEmitter> ps;
    Curve particleBurstBasedOnCollisionImpulse;  ///< How many, over the impulse.
    float speedScratchSparksAppear = 0;          ///< A lasting contact sparks only above this speed.
    float minDelayBetweenSparks = 0;

    void OnFirstFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

private:
    Ref<RigidBody> rb;
    float timeLastSpark = 0;
};

}  // namespace vantoro
