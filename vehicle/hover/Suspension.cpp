/*
 * Carries the vehicle on a spring and damper at each hover point, presses it down at speed and
 * rolls it back when it stands on one side. ApplySuspension asks one of two finders for the ground
 * under each corner, and stores the count, points, normals and compression for the rest of the
 * step. Compression runs from 0 at full hover height to 1 at contact.
 */
#include "core/GCtrl.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "screens/ScreenCtrl.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void HoverCarControlCustom3::ChooseHoverForce() {
    using enum ScreenType;
    const ScreenCtrl& screens = *ScreenCtrl::instance;
    const ScreenType screen = screens.CurrentScreen();
    // The previous screen counts as well, so the menu's force also holds on a screen opened from
    // the main menu.
    const bool menu = screen == MainMenuScreen || screen == ChooseInfiniteGameModeScreen ||
                      screen == WorkshopScreen || screen == PaintScreen ||
                      screens.PrevScreen() == MainMenuScreen;
    // Starts from the base value each time, so that the multiplier does not pile up from step to
    // step.
    m_hoverForce = baseHoverForce * (menu ? menuHoverForceMultiplier : 1);
}

void HoverCarControlCustom3::ApplySuspension() {
    groundedNum = 0;
    for (int corner = 0; corner < kCorners; ++corner) {
        const Vec3 point = m_hoverPoints[corner]->transform.Position();
        const auto found =
            UseNewSuspensionCastMethod ? FindGroundAmongHits(point) : FindGroundByFirstHit(point);
        // A corner without ground gets a point one hover height below it, so that ApplyThrust can
        // still draw its lines from rear to front.
        const Ground ground = found.value_or(Ground{point - up * m_hoverHeight});
        hoverPointsIsHit[corner] = found.has_value();
        hoverPointSurfaceImpactPoints[corner] = ground.point;
        hoverPointSurfaceImpactNormals[corner] = ground.normal;
        hoverPointsCompression[corner] = ground.compression;
        if (!found) continue;

        ++groundedNum;
        const float spring = m_hoverForce * hoverForceCompressionCurve.Evaluate(ground.compression);
        // Positive while the corner rises, which weakens the push, and negative while it sinks,
        // which adds to it. A fast rise can turn the whole force downwards.
        const float damper = Dot(m_body->PointVelocity(point), up) * SuspensionDampingCoef;
        m_body->AddForceAtPosition(up * (spring - damper), point, Push::Acceleration);
    }
}

Ray HoverCarControlCustom3::CastFrom(Vec3 point) const {
    // Raised by its radius, the sphere starts with its lowest point at the hover point, so
    // distances mean the same as for a plain ray.
    return {UseSphereRaycast ? point + up * sphereRadius : point, -up};
}

HoverCarControlCustom3::Ground HoverCarControlCustom3::GroundAt(const RaycastHit& found) const {
    // With a hover height of 2, ground at 0.5 gives 1 - 0.25 = 0.75.
    return {found.point, found.normal, 1 - found.distance / m_hoverHeight};
}

std::optional<HoverCarControlCustom3::Ground> HoverCarControlCustom3::FindGroundAmongHits(Vec3 point) {
    const Ray ray = CastFrom(point);
    const int count =
        UseSphereRaycast ? Physics::SphereCastAll(ray, sphereRadius, m_hoverHeight, hitResults, {m_layerMask})
                         : Physics::RaycastAll(ray, m_hoverHeight, hitResults, {m_layerMask});
    const Collider* startedIn = nullptr;
    // Only the first `count` entries belong to this cast, as the buffer is reused between corners.
    for (const RaycastHit& found : std::span(hitResults).first(count)) {
        // Surfaces too steep against the vehicle's own up, such as walls, do not carry it.
        if (Angle(up, found.normal) > MaxDegreePermissibleSuspensionVSTerrain) continue;
        if (found.distance > 0) return GroundAt(found);
        // Distance 0 means the cast began in contact. That collider is used only when no hit
        // further along will do.
        startedIn = found.collider;
    }
    return startedIn ? GroundFromInside(point, *startedIn) : std::nullopt;
}

std::optional<HoverCarControlCustom3::Ground> HoverCarControlCustom3::GroundFromInside(
    Vec3 point, const Collider& collider) const {
    SphereCollider& probe = *GCtrl::instance->sphereColliderUtility;
    // The shared probe has its size only for the length of this query, and goes back to zero
    // before any return.
    probe.radius = sphereRadius;
    const auto penetration = Physics::ComputePenetration(probe, point + up * sphereRadius, collider);
    probe.radius = 0;
    if (penetration && Angle(up, penetration->direction) > MaxDegreePermissibleSuspensionVSTerrain)
        return std::nullopt;
    // Reached as well when no penetration is found. The spring is then fully compressed at the
    // hover point itself.
    return Ground{point, up, 1};
}

std::optional<HoverCarControlCustom3::Ground> HoverCarControlCustom3::FindGroundByFirstHit(Vec3 point) {
    const Ray ray = CastFrom(point);
    std::array<Collider*, 1> touched;
    // Something already touching the start counts as full compression, with no cast needed.
    // Without a sphere, a tiny radius tests just the point.
    if (Physics::OverlapSphere(ray.origin, UseSphereRaycast ? sphereRadius : 0.00001f, touched,
                               {m_layerMask}))
        return Ground{point, hit.normal, 1};

    const auto found = UseSphereRaycast ? Physics::SphereCast(ray, sphereRadius, m_hoverHeight, {m_layerMask})
                                        : Physics::Raycast(ray, m_hoverHeight, {m_layerMask});
    hit = found.value_or(RaycastHit{});
    return found ? std::optional(GroundAt(hit)) : std::nullopt;
}

void HoverCarControlCustom3::ApplyDownForce() {
    if (groundedNum == 0) return;
    // 0 when upright, 0.5 on the side and 1 upside down.
    const float overturned = (1 - up.y) / 2;
    const float share = Clamp01(velocityForwardMagnitudeNormalized) *
                        GCtrl::instance->DownForceMultiplierBasedOnRotationCurve.Evaluate(overturned);
    m_body->AddForce(-up * MaxVelocityDownForce * share, Push::Acceleration);
}

/// Rolls a vehicle that stands on one side, or lies against something, back onto its hover points.
void HoverCarControlCustom3::ApplyStabilityForces(bool leftWheelPairGrounded, bool rightWheelPairGrounded,
                                                  float step) {
    // Stays 0, for no torque, when both sides are grounded, or when neither is and nothing is
    // touched.
    float direction = 0;
    if (leftWheelPairGrounded != rightWheelPairGrounded)
        direction = leftWheelPairGrounded ? -1 : 1;
    else if (!leftWheelPairGrounded && CurrentlyColliding)
        direction = Sign(SignedAngle(up, CurrentlyCollidingNormal, forward));
    // Multiplying by the step makes the roll gained in a second independent of the step's length.
    m_body->AddTorque(forward * direction * StabilityRotationForcePerSecond * step, Push::VelocityChange);
}

}  // namespace vantoro
