/*
 * Keeps an object's last two step poses in its parent's space and blends the transform between
 * them outside the steps. Record shifts the newer pose into the older one, Show writes the blend,
 * and Stand undoes it before the next steps read the transform. While enabled, the component is
 * listed in the current physics world, if there is one.
 */
#include "engine/physics/SteppedMotion.h"

#include <algorithm>

#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void SteppedMotion::Settle() {
    previous = latest = Now();
    shownAway = false;
}

// Off, it is shown nowhere but at its step pose.
Vec3 SteppedMotion::StepPosition() const {
    if (!IsLive()) return GetTransform().Position();
    const SceneObject* parent = GetObject().Parent();
    return parent ? parent->transform.TransformPoint(latest.position) : latest.position;
}

Quat SteppedMotion::StepRotation() const {
    if (!IsLive()) return GetTransform().Rotation();
    const SceneObject* parent = GetObject().Parent();
    return parent ? parent->transform.Rotation() * latest.rotation : latest.rotation;
}

void SteppedMotion::OnEnable() {
    // Both poses must be filled before the world can use them.
    Settle();
    if (PhysicsWorld::current) PhysicsWorld::current->steppedMotions.push_back(this);
}

// Whatever moves it on while it is off must start from its step pose, not from a picture of it.
void SteppedMotion::OnDisable() {
    Stand();
    if (PhysicsWorld::current) std::erase(PhysicsWorld::current->steppedMotions, this);
}

void SteppedMotion::OnOriginShift(Vec3 offset) {
    // The offset as the parent sees it.
    const Vec3 world = GetTransform().Position();
    const SceneObject* parent = GetObject().Parent();
    // Subtracting two converted points cancels the parent's position and leaves its rotation and
    // scale: under a parent scaled by 2, an offset of 10 shifts the poses by 5.
    const Vec3 shift = parent ? parent->transform.InverseTransformPoint(world + offset) -
                                    parent->transform.InverseTransformPoint(world)
                              : offset;
    previous.position += shift;
    latest.position += shift;
}

SteppedMotion::Pose SteppedMotion::Now() const {
    const Transform& transform = GetTransform();
    return {transform.LocalPosition(), transform.LocalRotation()};
}

void SteppedMotion::Stand() {
    // If no blend was shown, a pose written since the last step is kept, and the next Record takes
    // it.
    if (!shownAway) return;
    Transform& transform = GetTransform();
    transform.SetLocal(latest.position, latest.rotation, transform.LocalScale());
    shownAway = false;
}

void SteppedMotion::Record() {
    previous = latest;
    latest = Now();
}

void SteppedMotion::Show(float fraction) {
    if (previous == latest || fraction >= 1) return;
    Transform& transform = GetTransform();
    // At a fraction of 0.25, a move from x = 0 to x = 4 is shown at x = 1.
    transform.SetLocal(Lerp(previous.position, latest.position, fraction),
                       Lerp(previous.rotation, latest.rotation, fraction), transform.LocalScale());
    shownAway = true;
}

}  // namespace vantoro
