/*
 * Lays a strip of skid marks under a sliding wheel. The index of the last section goes back into
 * the next AddSkidMark call, which joins the two.
 */
#include "vehicle/effects/WheelSkid.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RollingWheel.h"

namespace vantoro {

void WheelSkid::OnCreate() {
    wheelCollider = GetObject().Get<RollingWheel>();
    lastPhysicsStepTime = Time::Game();
}

void WheelSkid::OnPhysicsStep(float) { lastPhysicsStepTime = Time::Game(); }

void WheelSkid::OnLateUpdate(float) {
    const auto wheelHitInfo = wheelCollider->Ground();
    const float sliding = SlidingSpeed();
    if (!wheelHitInfo || sliding < SKID_FX_SPEED) {
        // Forgetting the section makes the next slide start a new strip instead of bridging the
        // gap.
        lastSkid = Skidmarks::kNoMark;
        return;
    }
    // Frames fall between physics steps, so the point moves on with the body: at speed 20, 0.01 s
    // later, by 0.2.
    const Vec3 point = wheelHitInfo->point + rb->Velocity() * (Time::Game() - lastPhysicsStepTime);
    lastSkid = skidmarksController->AddSkidMark(point, wheelHitInfo->normal,
                                                Clamp01(sliding / MAX_SKID_INTENSITY), lastSkid);
}

float WheelSkid::SlidingSpeed() const {
    constexpr float kFastestWheelspin = 10;  // A faster body's spinning wheels leave no mark.
    const float sideways = std::abs(Dot(rb->Velocity(), GetTransform().Right()));
    const float ahead = Dot(rb->Velocity(), GetTransform().Forward());
    // At speed 4 with the rim at 5 this is 6 * 1 * 10 = 60. Above speed 10 the first factor is
    // negative, and the max below drops it.
    const float spin =
        (kFastestWheelspin - ahead) * std::abs(ahead - wheelCollider->RimSpeed()) * WHEEL_SLIP_MULTIPLIER;
    return sideways + std::max(0.f, spin);
}

}  // namespace vantoro
