#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/ContactSolver.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace vantoro {

/// The simulation of a live RigidBody. A step that could end in a touch is cut into strides much shorter than
/// the body, each stopping at what lies ahead, so nothing is tunnelled through or sunk into.
class Body {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Body(RigidBody& owner, PhysicsWorld& world);
    ~Body();

    void Step(float seconds);
    /// Puts the object's transform this far from the last step's start to its end.
    void Show(float fraction);
    /// Goes to where someone else has put the transform.
    void FollowTransform();
    void Shift(Vec3 offset);
    Vec3 Inertia();

    Pose pose;

private:
    struct Touch {
        Ref<Collider> collider;
        Contact contact;
    };

    /// False for a body without a live, solid box or sphere.
    bool FindHull();
    RoundedBox HullAt(const Pose& at) const;
    template <class Visit>
    void ForEachObstacle(const BoundingBox& region, Visit visit) const;

    void TakePushes(float seconds);
    /// The farthest that any point of the hull can go by spinning.
    float SpinReach(float seconds) const;
    bool MayTouch(float seconds) const;
    void Stride(float seconds);
    void NoteTouch(const ContactSolver::Point& point);
    void Advance(float seconds);

    void RaiseContacts();
    bool PassedThrough(const Shape& trigger) const;
    void FindTriggers();
    void RaiseTriggers();
    void Raise(PhysicsEvent::Kind kind, Ref<Collider> other, const Contact& contact = {});

    RigidBody& owner;
    PhysicsWorld& world;
    Pose previous;
    bool showing = false;

    Ref<Collider> collider;
    RoundedBox hull;  // Its centre is in the body's own space.
    btRigidBody motion{1, nullptr, nullptr};
    ContactSolver solver;
    std::vector<Touch> touches, touchesBefore;
    std::vector<Ref<Collider>> triggers, triggersBefore;
};

}  // namespace vantoro
