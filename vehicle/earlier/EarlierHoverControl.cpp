/*
 * Gives the earlier controllers their body, axis input and levelling direction.
 */
#include "vehicle/earlier/EarlierHoverControl.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void EarlierHoverControl::OnFirstFrame() { m_body = GetObject().Get<RigidBody>(); }

void EarlierHoverControl::ReadAxes() {
    const float throttle = BeyondDeadZone(Input::Axis("Vertical"));
    // With the default values, full throttle gives 100 and full reverse -25; inside the dead zone
    // it is 0.
    m_currThrust = throttle * (throttle > 0 ? m_forwardAcl : m_backwardAcl);
    m_currTurn = BeyondDeadZone(Input::Axis("Horizontal"));
}

Vec3 EarlierHoverControl::Levelling(const Transform& point) const {
    return GetTransform().Position().y > point.Position().y ? point.Up() : -point.Up();
}

}  // namespace vantoro
