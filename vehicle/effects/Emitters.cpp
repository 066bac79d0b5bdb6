/*
 * Drives the tyre smoke and the fireflies of the vehicle through their emission rates. Smoke
 * emitters are made once, set playing, and then turned on and off by their rate over distance.
 * InitializeTireSmoke needs m_body to be set, as it ends in SetTireSmoke, which reads the body's
 * velocity.
 */
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "presentation/camera/CameraRigController.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void HoverCarControlCustom3::InitializeTireSmoke() {
    if (TireSmokeForRearWheels) {
        LeftBackwardTireSmokePS = MakeTireSmoke(*LeftFBackwardTireSmokeParent);
        RightBackwardTireSmokePS = MakeTireSmoke(*RightBackwardTireSmokeParent);
    }
    if (TireSmokeForFrontWheels) {
        LeftForwardTireSmokePS = MakeTireSmoke(*LeftForwardTireSmokeParent);
        RightForwardTireSmokePS = MakeTireSmoke(*RightForwardTireSmokeParent);
    }
    // MakeTireSmoke leaves the emitters playing, so their rate is put to 0 until the first slide.
    SetTireSmoke(false);
}

ParticleEmitter* HoverCarControlCustom3::MakeTireSmoke(SceneObject& parent) const {
    SceneObject& smoke = TireSmokePSTemplate.Instantiate(&parent);
    // Sits at the parent's origin but keeps the template's own rotation.
    smoke.transform.SetLocal({}, smoke.transform.LocalRotation(),
                             smoke.transform.LocalScale() * SmokeScaleMultiplier);
    auto* emitter = smoke.Get<ParticleEmitter>();
    emitter->Play();
    return emitter;
}

void HoverCarControlCustom3::SmokeIfSliding(float slip) {
    const auto& record = GCtrl::instance->global;
    // With no record loaded there is no quality setting to read, and the smoke stays off.
    SetTireSmoke(slip > TireSmokeForceThreshold && record &&
                 record->tireSmokeQuality != TireSmokeQuality::Off);
}

void HoverCarControlCustom3::SetTireSmoke(bool active) {
    // The order must match the corners of hoverPointsIsHit, or a wheel would smoke by another
    // wheel's contact. Axles without smoke leave null entries, which the loop skips.
    const PerCorner<ParticleEmitter*> emitters{RightForwardTireSmokePS.Get(), LeftForwardTireSmokePS.Get(),
                                               LeftBackwardTireSmokePS.Get(), RightBackwardTireSmokePS.Get()};
    for (int corner = 0; corner < kCorners; ++corner) {
        ParticleEmitter* smoke = emitters[corner];
        if (!smoke) continue;
        smoke->velocity = m_body->Velocity();
        // Switching off reaches every emitter, but switching on needs ground under the wheel.
        // While active, a wheel in the air keeps the rate it had.
        if (!active || hoverPointsIsHit[corner])
            smoke->perDistance = active ? SmokeRateOverDistanceMultiplier : 0;
    }
}

void HoverCarControlCustom3::SetFireflyPS() {
    constexpr float kHighestCamera = 0.1f;
    const GCtrl& game = *GCtrl::instance;
    if (!game.global || !game.global->snow) return FireflyPS->Stop();
    FireflyPS->Play();
    // Avoids dividing by 0 below. The emitter is already playing and keeps its last rate.
    if (MaxPossibleVelocity == 0) return;
    const bool tooHigh = game.cameraRigController->GetActualZoomValueNormalized() > kHighestCamera;
    FireflyPS->velocity = m_body->Velocity();
    // At 20 of a possible 40 the curve is read at 0.5. With the camera above the limit no new
    // fireflies appear.
    FireflyPS->perSecond =
        tooHigh ? 0 : FireflyEmissionVSVelocityCurve.Evaluate(velocityForwardMagnitude / MaxPossibleVelocity);
}

}  // namespace vantoro
