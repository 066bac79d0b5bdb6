/*
 * Steps the bodies, tells components what they touched, and keeps the box of each placed shape in
 * the tree that queries search. Simulate gathers events while the bodies move and delivers them at
 * its end; BeforePhysicsSteps and AfterPhysicsSteps set what bodies and motions show around it.
 * The constructor also sends Bullet's allocations to a pool that takes no locks, so Bullet's
 * allocating has to stay on one thread.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include <memory_resource>

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SteppedMotion.h"
#include "engine/physics/bullet/Body.h"

namespace vantoro {
namespace {

/// Bullet frees and takes small blocks whenever a collider is switched off and on; these come from a pool.
struct BulletMemory {
    static constexpr std::size_t kHeader = 16;  // Holds the block's size, and keeps Bullet's alignment.

    static std::pmr::memory_resource& Pool() {
        static std::pmr::unsynchronized_pool_resource pool;
        return pool;
    }
    static void* Take(std::size_t size, int /*alignment*/) {
        auto* block = static_cast<std::size_t*>(Pool().allocate(size + kHeader, kHeader));
        *block = size;
        return block + kHeader / sizeof(size);
    }
    // Takes only what Take returned. The pool must be given back the same size it handed out,
    // which is read from the header: a request for 100 bytes was a block of 116.
    static void Give(void* memory) {
        auto* block = static_cast<std::size_t*>(memory) - kHeader / sizeof(std::size_t);
        Pool().deallocate(block, *block + kHeader, kHeader);
    }
};

void Tell(Component& receiver, PhysicsEvent::Kind kind, const Contact& contact) {
    switch (kind) {
        case PhysicsEvent::kContactBegin: return receiver.OnContactBegin(contact);
        case PhysicsEvent::kContactStay: return receiver.OnContactStay(contact);
        case PhysicsEvent::kContactEnd: return receiver.OnContactEnd(contact);
        case PhysicsEvent::kTriggerEnter: return receiver.OnTriggerEnter(*contact.other);
        case PhysicsEvent::kTriggerStay: return receiver.OnTriggerStay(*contact.other);
    }
}

// The other collider is looked up again for each receiver, as an earlier one may have destroyed
// it. Only the end of a contact is still told then, with a null `other`; the trigger calls
// dereference it.
void Tell(const Ref<Collider>& side, const Ref<Collider>& other, PhysicsEvent::Kind kind, Contact contact) {
    if (!side) return;
    side->GetObject().ForEachComponent([&](Component& receiver) {
        contact.other = other.Get();
        if (receiver.IsLive() && (other || kind == PhysicsEvent::kContactEnd)) Tell(receiver, kind, contact);
    });
}

void TellBothSides(const PhysicsEvent& event) {
    const bool touching =
        event.kind == PhysicsEvent::kContactBegin || event.kind == PhysicsEvent::kContactStay;
    // An earlier event of the same step may have stopped the body.
    if (!event.body || (touching && event.body->IsKinematic())) return;
    const Contact& felt = event.contact;
    Tell(event.own, event.other, event.kind, felt);
    // The other side feels the mirror image: a normal of (0, 1, 0) reaches it as (0, -1, 0).
    Tell(event.other, event.own, event.kind,
         {.point = felt.point, .normal = -felt.normal, .impulse = -felt.impulse});
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // This has to come before Bullet's first allocation, as Give expects a header that only Take
    // writes.
    btAlignedAllocSetCustomAligned(BulletMemory::Take, BulletMemory::Give);
    events.reserve(32);
    steppedMotions.reserve(256);  // So that objects come and go without allocating.
    current = this;
}

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

void PhysicsWorld::Place(Shape& shape) {
    shape.bounds = shape.Fit();
    btDbvtVolume volume = VolumeOf(shape.bounds);
    if (shape.leaf)
        tree.update(shape.leaf, volume);
    else
        shape.leaf = tree.insert(volume, &shape);
}

// Clearing the leaf makes a second Remove harmless and lets a later Place insert the shape anew.
// The tree holds a bare pointer, so a shape must be removed before it is destroyed.
void PhysicsWorld::Remove(Shape& shape) {
    if (shape.leaf) tree.remove(std::exchange(shape.leaf, nullptr));
}

void PhysicsWorld::BeforePhysicsSteps() {
    for (Body* body : bodies) body->Show(1);
    for (SteppedMotion* motion : steppedMotions) motion->Stand();
}

void PhysicsWorld::Simulate(float step) {
    events.clear();
    for (Body* body : bodies) body->Step(step);
    for (SteppedMotion* motion : steppedMotions) motion->Record();
    // Receivers run after the loops above, so one that adds or removes a body cannot upset them.
    // Nothing may be appended to `events` during this loop.
    for (const PhysicsEvent& event : events) TellBothSides(event);
}

void PhysicsWorld::AfterPhysicsSteps() {
    for (Body* body : bodies) body->Show(Time::StepFraction());
    for (SteppedMotion* motion : steppedMotions) motion->Show(Time::StepFraction());
}

}  // namespace vantoro
