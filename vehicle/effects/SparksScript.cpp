/*
 * Emits a burst of particles at a contact, sized by a curve over the blow and held back by a
 * minimum delay. A lasting contact goes through OnContactBegin too, so both kinds share one timer.
 */
#include "vehicle/effects/SparksScript.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void SparksScript::OnFirstFrame() { rb = GetObject().Get<RigidBody>(); }

void SparksScript::OnContactBegin(const Contact& contact) {
    if (Time::Game() - timeLastSpark < minDelayBetweenSparks) return;
    timeLastSpark = Time::Game();
    // Upward impulse cancels out: 5 straight up gives 0, while 5 from the side stays 5.
    const float blow = contact.impulse.Length() - Dot(contact.impulse, GetTransform().Up());
    ps->GetTransform().SetPosition(contact.point);
    ps->velocity = rb->Velocity();
    ps->Emit(static_cast<int>(particleBurstBasedOnCollisionImpulse.Evaluate(blow)));
}

void SparksScript::OnContactStay(const Contact& contact) {
    if (rb->Velocity().SqrLength() > speedScratchSparksAppear * speedScratchSparksAppear)
        OnContactBegin(contact);
}

}  // namespace vantoro
