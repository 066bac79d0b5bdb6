/*
 * Copies the target's position plus an offset on the chosen axes, then lets the vertical limits
 * override the height.
 */
#include "presentation/utility/FollowTransformScript.h"

#include "engine/scene/SceneObject.h"

namespace vantoro {

void FollowTransformScript::OnUpdate(float) {
    if (!FollowTransform) return;
    const Vec3 target = FollowTransform->transform.Position() + Offset, own = GetTransform().Position();
    Vec3 position{FollowX ? target.x : own.x, FollowY ? target.y : own.y, FollowZ ? target.z : own.z};

    // Uses the height before this move: with a maximum of 100, target 250 and own height 0 give
    // 150.
    const float gap = std::abs(target.y - own.y);
    if (gap > KeepMaxYDistance)
        position.y = target.y - KeepMaxYDistance;
    else if (gap < KeepMinYDistance)
        position.y = target.y - KeepMinYDistance;
    GetTransform().SetPosition(position);
}

}  // namespace vantoro
