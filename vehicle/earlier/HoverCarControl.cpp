/*
 * Floats a body on rays cast straight down from its hover points, and drives it with thrust and
 * turning torque taken from m_currThrust and m_currTurn. The marks drawn for tuning use the same
 * GroundUnder as the physics step, so what is shown is what pushes.
 */
#include "vehicle/earlier/HoverCarControl.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void HoverCarControl::OnPhysicsStep(float) {
    for (const Ref<SceneObject>& point : m_hoverPoints) {
        const Vec3 place = point->transform.Position();
        const auto ground = GroundUnder(place);
        // The push fades with distance: with m_hoverHeight 2 and ground 0.5 below, it is 0.75 of
        // m_hoverForce, and it reaches 0 at the ray's full length.
        const Vec3 lift = ground ? kUp * (1 - ground->distance / m_hoverHeight) : Levelling(point->transform);
        m_body->AddForceAtPosition(lift * m_hoverForce, place);
    }
    m_body->AddForce(GetTransform().Forward() * m_currThrust);
    m_body->AddTorque(GetTransform().Up() * (m_currTurn * m_turnStrength));
}

std::vector<HoverCarControl::RayMark> HoverCarControl::RayMarks() const {
    constexpr Color kBlue{0, 0, 1}, kRed{1, 0, 0};
    std::vector<RayMark> marks;
    for (const Ref<SceneObject>& point : m_hoverPoints) {
        const Vec3 place = point->transform.Position();
        const auto ground = GroundUnder(place);
        marks.push_back(ground ? RayMark{place, ground->point, kBlue, 0.5f}
                               : RayMark{place, place - kUp * m_hoverHeight, kRed});
    }
    return marks;
}

std::optional<RaycastHit> HoverCarControl::GroundUnder(Vec3 point) const {
    return Physics::Raycast({point, -kUp}, m_hoverHeight, {m_layerMask});
}

}  // namespace vantoro
