/*
 * Stores each pose relative to the parent and derives the world pose only when it is read. World
 * setters convert into the parent's space and end in SetLocal, which marks the whole subtree stale
 * and notifies its components. The next read then refreshes from the ancestors down.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace vantoro {

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    // Rotations that are multiplied up frame after frame would otherwise drift off unit length.
    local = {position, rotation == local.rotation ? rotation : rotation.Normalized(), scale};
    Moved();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? Parent()->Rotation().Inverse() * rotation : rotation);
}

// Sets both parts through a single SetLocal, so components hear of one move instead of two.
void Transform::SetPose(Vec3 position, Quat rotation) {
    if (const Transform* parent = Parent())
        SetLocal(parent->InverseTransformPoint(position), parent->Rotation().Inverse() * rotation,
                 local.scale);
    else
        SetLocal(position, rotation, local.scale);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // Undoes the outermost transform first, then this one's position, rotation and scale in turn.
    // For a root at x = 2 with scale 2 and no rotation, x = 6 becomes 4 and then 2. An axis scaled
    // to zero gives 0 instead of a division by zero.
    if (Parent()) point = Parent()->InverseTransformPoint(point);
    point = local.rotation.Inverse() * (point - local.position);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = local.scale[axis] != 0 ? point[axis] / local.scale[axis] : 0;
    return point;
}

const Transform* Transform::Parent() const { return object.parent ? &object.parent->transform : nullptr; }

void Transform::Refresh() const {
    world = local;
    matrix = Mat4::TRS(local.position, local.rotation, local.scale);
    if (const Transform* parent = Parent()) {
        // Asking the parent refreshes it too if it is stale, and so on up to the root.
        matrix = parent->LocalToWorld() * matrix;
        world = {matrix.Position(), parent->Rotation() * local.rotation, parent->Scale() * local.scale};
    }
    stale = false;
}

void Transform::Moved() {
    // Marked before the children are told, so a child's OnMoved that reads its world pose gets one
    // computed from this new pose. Children's components are notified ahead of this object's own.
    stale = true;
    for (const auto& child : object.children) child->transform.Moved();
    for (const auto& component : object.components)
        if (component->live && component->Wants(Component::kMoved)) component->OnMoved();
}

}  // namespace vantoro
