/*
 * Measures the camera's height and flat distance from the player once, then rebuilds its place
 * from them each frame. Without a tagged player on the first frame, the camera stays where it is.
 */
#include "vehicle/earlier/trials/HoverFollowCam.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace vantoro {

void HoverFollowCam::OnFirstFrame() {
    m_player = Scenes::FindWithTag("Player");
    if (!m_player) return;
    const Vec3 offset = GetTransform().Position() - m_player->transform.Position();
    m_camHeight = offset.y;
    m_camDist = ProjectOnPlane(offset, kUp).Length();
}

void HoverFollowCam::OnUpdate(float) {
    if (!m_player) return;
    const Vec3 player = m_player->transform.Position();
    const Vec3 offset = ProjectOnPlane(m_player->transform.Forward(), kUp) * -m_camDist + kUp * m_camHeight;
    // The ray starts at the player, so the wall nearest to the player wins. The mask leaves out
    // the vehicle layer, or the player's own vehicle could count as a wall.
    const auto wall = Physics::Raycast({player, offset.Normalized()}, m_camDist, {m_layerMask});
    GetTransform().SetPosition(wall ? wall->point : player + offset);
    GetTransform().LookAt(player);
}

}  // namespace vantoro
