/*
 * Sums the impulses of contacts over a short window of physics steps, and blows the vehicle up
 * once they reach deathImpulse. The contact callbacks also keep the touching flag and normal that
 * ApplyStabilityForces uses to right the vehicle. Triggers report checkpoints to the level, or
 * push the vehicle along an arrow.
 */
#include "core/GCtrl.h"
#include "core/Layers.h"
#include "engine/base/Time.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "presentation/camera/CameraRigController.h"
#include "screens/ScreenCtrl.h"
#include "track/LevelController.h"
#include "track/LostCause.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/effects/Skidmarks.h"

namespace vantoro {

void HoverCarControlCustom3::OnContactBegin(const Contact& contact) {
    // A new contact restarts the window but keeps the sum, so blows in quick succession add up.
    deathImpulseOnEnterFrame = Time::PhysicsStepCount();
    AddDeathCollisionImpulse(contact);
}

void HoverCarControlCustom3::OnContactStay(const Contact& contact) {
    CurrentlyColliding = true;
    // With several contacts in one step, the last one reported decides the normal.
    CurrentlyCollidingNormal = contact.normal;
    // Scraping along something must not lift the vehicle off the road.
    if (groundedNum > 0) m_body->AddForce(-Project(contact.impulse, GetTransform().Up()), Push::Impulse);
    AddDeathCollisionImpulse(contact);
}

// The end of one contact clears the state for all. Another that still lasts sets the flag again in
// its next OnContactStay.
void HoverCarControlCustom3::OnContactEnd(const Contact&) {
    currentImpulseSum = 0;
    CurrentlyColliding = false;
}

// The argument is ignored there, so an empty contact will do.
void HoverCarControlCustom3::RestartCollisionInfo() { OnContactEnd({}); }

void HoverCarControlCustom3::AddDeathCollisionImpulse(const Contact& collision) {
    const std::int64_t step = Time::PhysicsStepCount();
    // Once the window is over, the sum starts again from this impulse, so that long, light
    // scraping does not slowly add up to a fatal blow.
    if (step - deathImpulseOnEnterFrame >= DeathImpulseStepsToCount()) {
        currentImpulseSum = 0;
        deathImpulseOnEnterFrame = step;
    }
    // A landing adds nothing, a blow from the side its size, and one on the roof twice that.
    currentImpulseSum += collision.impulse.Length() - Dot(collision.impulse, GetTransform().Up());
    if (currentImpulseSum >= deathImpulse) Explode();
}

int HoverCarControlCustom3::DeathImpulseStepsToCount() const {
    // The first whole step at or past the window's end, in integers so that an exact fit is not rounded up.
    const int stepsPerSecond = RoundToInt(1 / Time::kPhysicsStep);
    // Adding the divisor less one rounds up. For example, 3 frames at 60 a second with 50 steps a
    // second give (150 + 59) / 60 = 3 steps, for a window of 2.5.
    return (deathImpulseFramesToCount * stepsPerSecond + kDeathImpulseFramesPerSecond - 1) /
           kDeathImpulseFramesPerSecond;
}

void HoverCarControlCustom3::Explode() {
    const GCtrl& game = *GCtrl::instance;
    BurstIntoFragments();
    // A kinematic body does not answer to forces, so the springs and thrust of later steps cannot
    // move the wreck.
    m_body->SetKinematic(true);
    SetMREnabled(false);
    PlayExplosionSound();
    game.SpeedTrailSkidmarksController->MakeAllMarksConvergeIntoPoint();
    ScreenCtrl::instance->TriggerLostEventDelayed(LostCause::Collision);
    game.cameraRigController->impulseSource->Fire();
}

void HoverCarControlCustom3::BurstIntoFragments() {
    CollisionDeathPS->Restart();
    CollisionDeathPS->Emit(CollisionDeathPSEmitAmount);
    CollisionDeathPS2->Restart();
    CollisionDeathPS2->Emit(1);
}

// The shadow goes with the renderers, since a hidden vehicle would otherwise still cast one.
// Passing true brings both back.
void HoverCarControlCustom3::SetMREnabled(bool enable) {
    shadowProjector->SetEnabled(enable);
    for (const auto& renderer : MRtoDisableOnDeathCollision) renderer->SetEnabled(enable);
}

void HoverCarControlCustom3::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag == Tags::kCheckpointTrigger)
        LevelController::instance->VehicleHitCheckpointTrigger(other);
}

void HoverCarControlCustom3::OnTriggerStay(Collider& other) {
    if (other.GetObject().tag != Tags::kAccelerateArrow) return;
    // Applied again on each call while the vehicle is inside, and as an acceleration, so its mass
    // does not matter.
    accellerateDirection = other.GetTransform().Forward() * AccelerateArrowCoef;
    m_body->AddForce(accellerateDirection, Push::Acceleration);
}

}  // namespace vantoro
