/*
 * Lays skid marks under sliding wheels and a speed trail behind the rear ones, once for each step.
 * Each corner remembers the index of its last section and hands it back to AddSkidMark, which
 * joins the new section to it; kNoMark breaks the strip, so the next section starts a fresh one.
 * The trail is also faded as a whole, through the alpha of its material.
 */
#include "core/GCtrl.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/resources/Material.h"
#include "presentation/camera/CameraRigController.h"
#include "screens/ScreenCtrl.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/effects/Skidmarks.h"

namespace vantoro {

void HoverCarControlCustom3::LayMarks(float slip, float step) {
    const GCtrl& game = *GCtrl::instance;
    const float cameraHeight = game.cameraRigController->GetActualZoomValueNormalized();
    const bool sliding = slip > TireSkidsForceThresholds.x;
    // With thresholds of 10 and 30, a slip of 20 gives 0.5.
    const float intensity = InverseLerp(TireSkidsForceThresholds.x, TireSkidsForceThresholds.y, slip);
    // Marks are laid ahead of the wheel, less so as the camera rises. At 20 units a second, a
    // forecast of 0.05 s and a height of 0.5, the shift is 0.5 units.
    const Vec3 forecast = m_body->Velocity() * (SkidMarkForwardForecastTime * (1 - cameraHeight));

    for (int corner = 0; corner < kCorners; ++corner) {
        int& last = lastSkidArray[corner];
        last =
            sliding && hoverPointsIsHit[corner]
                ? game.SkidmarksController->AddSkidMark(
                      TyreContact(corner) + forecast, hoverPointSurfaceImpactNormals[corner], intensity, last)
                : Skidmarks::kNoMark;
    }
    if (ScreenCtrl::instance->CurrentScreen() == ScreenType::PlayScreen)
        for (const Corner corner : {kRearLeft, kRearRight}) ExtendSpeedTrail(corner, slip, intensity);
    FadeSpeedTrail(sliding || groundedNum == 0, cameraHeight, step);
}

Vec3 HoverCarControlCustom3::TyreContact(int corner) const {
    const SceneObject& wheel = *Wheels[corner];
    Vec3 center = wheel.transform.LocalPosition();
    // The height comes from WheelsYUnclamped and not from the wheel's present place. It is a local
    // height, so it has to be put in before the parent's transform is applied.
    center.y = WheelsYUnclamped[corner];
    return wheel.Parent()->transform.TransformPoint(center) - up * (WheelRadius * GetTransform().Scale().y);
}

void HoverCarControlCustom3::ExtendSpeedTrail(int corner, float slip, float intensity) {
    int& last = lastSpeedTrailSkidArray[corner];
    const Vec3 velocity = m_body->Velocity();
    // The trail needs enough forward speed and little slip; reversing never draws it. Either
    // failure ends the strip, so no quad spans the gap.
    if (Dot(velocity, forward) <= SpeedTrailForwardVelocityMinThreshold ||
        slip >= SpeedTrailSlipReductionForceMaxTreshold) {
        last = Skidmarks::kNoMark;
        return;
    }
    // A multiplier of 0 puts the trail at the wheel's centre, and -1 at the bottom of the tyre.
    const float height = WheelRadius * GetTransform().Scale().y * SpeedTrailYCenterWheelOffsetMultiplier;
    const Vec3 point =
        Wheels[corner]->transform.Position() + up * height + velocity * SpeedTrailSkidMarkForwardForecastTime;
    last = GCtrl::instance->SpeedTrailSkidmarksController->AddSkidMark(point, up, intensity, last);
}

void HoverCarControlCustom3::FadeSpeedTrail(bool hidden, float cameraHeight, float step) {
    constexpr float kFadeOutSeconds = 0.9f, kFadeInSeconds = 0.4f;
    const GCtrl& game = *GCtrl::instance;
    Material& trail = *game.SpeedTrailSkidmarksController->skidmarksMaterial;
    Color color = trail.GetColor(game.SpeedTrailShaderColorVarId);
    // Each step closes a share of what is left, about 0.022 at a step of 0.02 s, so the fade
    // starts fast and slows down. Alpha is read back from the material, which holds the only state
    // of the fade.
    color.a = hidden ? Lerp(color.a, 0, step / kFadeOutSeconds)
                     : Lerp(color.a, SpeedTrailCameraZoomConnectionCurve.Evaluate(cameraHeight),
                            step / kFadeInSeconds);
    trail.SetColor(game.SpeedTrailShaderColorVarId, color);
}

}  // namespace vantoro
