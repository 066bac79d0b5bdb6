/*
 * Declares the pose of a scene object: a local pose that is the truth, and a world pose and matrix
 * cached from it. Setters all pass through SetLocal, which marks the cache stale, and world
 * getters pass through World, which refreshes it on demand. Reading costs little while nothing
 * moves.
 */
#pragma once

#include "engine/math/Mat4.h"

namespace vantoro {

class SceneObject;

/// A scene object's pose. "Local" is relative to the parent; everything else is in world space.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    // It refers to its owner, so a copy would go on describing the same object.
    Transform(const Transform&) = delete;

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position) { SetLocal(position, local.rotation, local.scale); }
    void SetLocalRotation(Quat rotation) { SetLocal(local.position, rotation, local.scale); }
    void SetLocalScale(Vec3 scale) { SetLocal(local.position, local.rotation, scale); }
    // Leaving out `scale` resets it to one; pass LocalScale() to keep the current one.
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale = kOne);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales up the hierarchy: approximate under a turned, unevenly scaled parent.
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Changes position and rotation together and keeps the local scale.
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(Quat::LookRotation(target - Position(), up)); }

    const Mat4& LocalToWorld() const {
        // Called for its effect: it brings `matrix` up to date along with the world pose. The
        // returned reference shows later refreshes, so copy the matrix to keep a snapshot.
        World();
        return matrix;
    }
    Vec3 TransformPoint(Vec3 point) const { return LocalToWorld().Point(point); }
    Vec3 InverseTransformPoint(Vec3 point) const;

private:
    friend class SceneObject;
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
    };

    // Go through here instead of reading `world` directly, which may be out of date.
    const Pose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Moved();
    // Null for a root, whose local pose is then also its world pose.
    const Transform* Parent() const;

    SceneObject& object;
    Pose local;
    // Mutable because const getters fill the cache. `world` and `matrix` hold good only while
    // `stale` is false.
    mutable Pose world;
    mutable Mat4 matrix;
    mutable bool stale = true;
};

}  // namespace vantoro
