#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/System.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

class Body;
class RigidBody;
class SteppedMotion;

/// Something that happened to a body in a step. It is told once every body has moved.
struct PhysicsEvent {
    enum Kind { kContactBegin, kContactStay, kContactEnd, kTriggerEnter, kTriggerStay };
    Kind kind;
    Ref<RigidBody> body;
    Ref<Collider> own, other;
    Contact contact;
};

/// Keeps the live colliders in a tree of boxes, and steps the live bodies.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    /// Null without an engine.
    static inline PhysicsWorld* current = nullptr;

    /// Adds the shape, or follows its move.
    void Place(Shape& shape);
    void Remove(Shape& shape);

    /// Calls `visit(const Shape&)` for the shapes whose bounds reach into `region`.
    template <class Visit>
    void ForEachShape(const BoundingBox& region, QueryFilter filter, Visit visit) const {
        struct Caller : btDbvt::ICollide {
            QueryFilter filter;
            Visit& visit;
            Caller(QueryFilter filter, Visit& visit) : filter(filter), visit(visit) {}
            using ICollide::Process;
            void Process(const btDbvtNode* leaf) override {
                const Shape& shape = *static_cast<const Shape*>(leaf->data);
                if (Passes(shape.collider, filter)) visit(shape);
            }
        } caller(filter, visit);
        tree.collideTV(tree.m_root, VolumeOf(region), caller);
    }

    void BeforePhysicsSteps() override;
    void Simulate(float step) override;
    void AfterPhysicsSteps() override;

    Vec3 gravity{0, -9.81f, 0};
    std::vector<Body*> bodies;
    std::vector<SteppedMotion*> steppedMotions;
    std::vector<PhysicsEvent> events;

private:
    static btDbvtVolume VolumeOf(const BoundingBox& box) {
        return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
    }
    static bool Passes(const Collider& collider, QueryFilter filter) {
        return (filter.triggers || !collider.isTrigger) && (filter.layers >> collider.GetObject().layer & 1);
    }

    btDbvt tree;
};

}  // namespace vantoro
