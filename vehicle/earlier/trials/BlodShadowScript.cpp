/*
 * Casts up to three rays down each frame, from the object's own place, then higher, then lower,
 * and lays the shadow where the first one hits. If all miss, the shadow is hidden until a later
 * hit.
 */
#include "vehicle/earlier/trials/BlodShadowScript.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void BlodShadowScript::OnUpdate(float) {
    const Transform& own = GetTransform();
    const Vec3 higher = kUp * (additionalRaycastShift * own.Scale().y);
    for (Vec3 shift : {Vec3{}, higher, -higher}) {
        const auto hit = Physics::Raycast({own.Position() + shift, -kUp}, MaxRaycastLength, {m_layerMask});
        if (!hit) continue;
        BlobShadowTransform->SetActive(true);
        // The cross product lies in the surface, so the quad follows both the slope and the
        // object's heading. The quarter turn then swings its z from along the surface to square
        // with it.
        BlobShadowTransform->transform.SetPose(
            hit->point + hit->normal * OffsetFromGround - shift,
            Quat::LookRotation(Cross(hit->normal, own.Right()), hit->normal) * Quat::AngleAxis(90, kRight));
        return;
    }
    BlobShadowTransform->SetActive(false);
}

}  // namespace vantoro
