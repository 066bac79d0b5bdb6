/*
 * Simulates one live body, a step at a time. Step takes the owner's gathered pushes, and if a
 * touch is possible it cuts the time into strides, in which the contact solver corrects the
 * velocities before the pose advances; otherwise it advances once. It then writes the transform
 * and queues contact and trigger events by comparing this step's lists with those of the step
 * before. Velocities live in the owner and poses here. FindHull must have succeeded before the
 * hull is used.
 */
#include "engine/physics/bullet/Body.h"

#include <algorithm>

namespace vantoro {
namespace {

constexpr float kTouching = 0.02f;  // A gap this small is a contact.
constexpr float kStride = 0.1f;
constexpr int kMostStrides = 64;  // Beyond this they grow longer, and look further ahead.

}  // namespace

Body::Body(RigidBody& owner, PhysicsWorld& world) : owner(owner), world(world) {
    world.bodies.push_back(this);
    motion.setFlags(0);  // No gyroscopic force.
    for (auto* list : {&touches, &touchesBefore}) list->reserve(8);
    for (auto* list : {&triggers, &triggersBefore}) list->reserve(8);
    FollowTransform();
}

Body::~Body() {
    // The list holds a bare pointer to this body, and is touched only while its world is still the
    // current one.
    if (PhysicsWorld::current == &world) std::erase(world.bodies, this);
}

void Body::Show(float fraction) {
    // Writing the transform can come back through OnMoved to FollowTransform, which would take the
    // blended pose for a teleport. The flag stops that.
    showing = true;
    if (fraction >= 1)
        owner.GetTransform().SetPose(pose.position, pose.rotation);
    else
        owner.GetTransform().SetPose(Lerp(previous.position, pose.position, fraction),
                                     Lerp(previous.rotation, pose.rotation, fraction));
    showing = false;
}

void Body::FollowTransform() {
    if (showing) return;
    previous = pose = {owner.GetTransform().Position(), owner.GetTransform().Rotation()};
    // Put somewhere new, it enters what it is in there at its next move.
    triggers.clear();
}

void Body::Shift(Vec3 offset) {
    previous.position += offset;
    // The transform is shifted from wherever it is shown, perhaps between the two poses. Unlike
    // FollowTransform, this keeps the trigger list, so no volume is entered anew.
    pose.position += offset;
    showing = true;
    owner.GetTransform().SetPosition(owner.GetTransform().Position() + offset);
    showing = false;
}

bool Body::FindHull() {
    if (!collider) collider = owner.GetObject().Get<Collider>();
    if (!collider || !collider->IsLive() || collider->isTrigger) return false;
    const RoundedBox* found = collider->GetShape()->Hull();
    if (found) hull = *found;
    return found;
}

RoundedBox Body::HullAt(const Pose& at) const {
    return {at.position + at.rotation * hull.center, at.rotation, hull.core, hull.radius};
}

Vec3 Body::Inertia() {
    if (owner.inertia != Vec3{}) return owner.inertia;
    // For a mass of 3 and half sizes 1, 2 and 3 this gives 13, 10 and 5. A sphere counts as the
    // cube around it, and a body without a hull as a cube of side 1.
    const Vec3 half = FindHull() ? hull.Extents() : kOne / 2, square = half * half;
    return Vec3{square.y + square.z, square.x + square.z, square.x + square.y} * (owner.mass / 3);
}

template <class Visit>
void Body::ForEachObstacle(const BoundingBox& region, Visit visit) const {
    world.ForEachShape(region, {}, [&, own = collider.Get()](const Shape& shape) {
        if (&shape.collider != own) visit(shape);
    });
}

void Body::Step(float seconds) {
    previous = pose;
    // By now both poses are equal, so a kinematic body is shown standing still.
    if (owner.kinematic) return;
    TakePushes(seconds);
    std::swap(touches, touchesBefore);
    touches.clear();

    const bool solid = FindHull();
    if (solid && MayTouch(seconds)) {
        const float travel = owner.velocity.Length() * seconds + SpinReach(seconds);
        // A travel of 0.25 gives 1 + 2 = 3 strides. The limit is applied before the cast, so a
        // huge speed cannot overflow the int.
        const int strides = 1 + static_cast<int>(std::min(travel / kStride, kMostStrides - 1.f));
        for (int i = 0; i < strides; ++i) Stride(seconds / strides);
    } else {
        Advance(seconds);
    }
    Show(1);
    // Runs even without a hull: the new list is then empty, and touches from the step before get
    // their end event.
    RaiseContacts();
    if (solid) RaiseTriggers();
}

void Body::TakePushes(float seconds) {
    Vec3 &velocity = owner.velocity, &spin = owner.angularVelocity;
    if (owner.useGravity) velocity += world.gravity * seconds;
    // The exchange empties the sums, so that a push acts in one step only.
    velocity += std::exchange(owner.velocityChange, {});
    spin += std::exchange(owner.angularVelocityChange, {});
    // Damping of 0.5 over 0.02 s keeps 0.99 of the velocity. The clamp makes very strong damping
    // stop the body instead of reversing it.
    velocity *= Clamp01(1 - owner.linearDamping * seconds);
    spin *= Clamp01(1 - owner.angularDamping * seconds);
    if (spin.Length() > owner.maxAngularVelocity) spin = spin.Normalized() * owner.maxAngularVelocity;
}

float Body::SpinReach(float seconds) const {
    // Angle turned times the longest possible arm from the centre of mass. The hull's radius is
    // left out because a sphere turning about its own centre covers no new space; a ball with a
    // central mass gets 0.
    return owner.angularVelocity.Length() * seconds *
           (Distance(hull.center, owner.centerOfMass) + hull.core.Length());
}

bool Body::MayTouch(float seconds) const {
    const RoundedBox start = HullAt(pose);
    const Vec3 travel = owner.velocity * seconds;
    const float slack = SpinReach(seconds) + kTouching;
    const BoundingBox region = Grown(Swept(start.Bounds(), travel), slack);
    bool may = false;
    ForEachObstacle(region, [&](const Shape& shape) {
        shape.ForEachPiece(region, [&](const Piece& piece) {
            if (may) return;
            const auto gap = GapBetween(start, piece);
            // Only travel against the normal closes a gap. Without spin, falling 0.2 towards a
            // floor makes gaps under 0.22 count, while rising leaves just the 0.02 slack. A gap
            // that cannot be measured counts as a possible touch.
            may = !gap || gap->distance < std::max(0.f, -Dot(travel, gap->normal)) + slack;
        });
    });
    return may;
}

void Body::Stride(float seconds) {
    const RoundedBox start = HullAt(pose);
    // Covers the whole stride in any direction, so the solver learns of obstacles before the hull
    // gets to them.
    const float reach = owner.velocity.Length() * seconds + SpinReach(seconds) + kTouching;
    solver.Clear();
    ForEachObstacle(Grown(start.Bounds(), reach),
                    [&](const Shape& shape) { solver.Gather(start, shape, reach); });

    const Vec3 center = owner.WorldCenterOfMass();
    // The mass comes before the transform, because Bullet works out the world-space inertia when
    // the transform is set.
    motion.setMassProps(owner.mass, ToBullet(Inertia()));
    motion.setCenterOfMassTransform(ToBullet(center, pose.rotation));
    motion.setLinearVelocity(ToBullet(owner.velocity));
    motion.setAngularVelocity(ToBullet(owner.angularVelocity));
    for (const auto& point : solver.Solve(motion, owner.friction, seconds)) NoteTouch(point);

    owner.velocity = FromBullet(motion.getLinearVelocity());
    owner.angularVelocity = FromBullet(motion.getAngularVelocity());
    // The solver may have moved the body to ease it out of an overlap, so the pose is read back as
    // well. Bullet tracks the centre of mass, and the turned offset leads back to the origin.
    pose.rotation = FromBullet(motion.getOrientation());
    pose.position = FromBullet(motion.getCenterOfMassPosition()) - pose.rotation * owner.centerOfMass;
    Advance(seconds);
}

void Body::Advance(float seconds) {
    const Vec3 spin = owner.angularVelocity, arm = pose.rotation * owner.centerOfMass;
    // Without spin there is no axis to normalise.
    if (spin != Vec3{})
        pose.rotation =
            (Quat::AngleAxis(spin.Length() * seconds * kRadToDeg, spin.Normalized()) * pose.rotation)
                .Normalized();
    // The centre of mass moves by the velocity alone, and the origin swings around it. With an
    // offset of 1 along x and a half turn about y, the arm goes from 1 to -1, so the origin moves
    // by 2 and the centre stays put.
    pose.position += owner.velocity * seconds + (arm - pose.rotation * owner.centerOfMass);
}

void Body::NoteTouch(const ContactSolver::Point& point) {
    // Points are gathered ahead of the hull, so one that is neither close nor pushed back was
    // never met.
    if (point.gap.distance > kTouching && point.impulse == Vec3{}) return;
    const auto known =
        std::ranges::find(touches, point.collider, [](const Touch& touch) { return touch.collider.Get(); });
    // One entry stands for each collider: impulses add up over points and strides, while the point
    // and normal stay those first noted.
    if (known != touches.end())
        known->contact.impulse += point.impulse;
    else
        touches.push_back(
            {point.collider, {point.collider, point.gap.point, point.gap.normal, point.impulse}});
}

void Body::RaiseContacts() {
    const auto among = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::find(list, touch.collider, &Touch::collider) != list.end();
    };
    for (const Touch& touch : touchesBefore)
        if (!among(touches, touch))
            Raise(PhysicsEvent::kContactEnd, touch.collider,
                  {.point = touch.contact.point, .normal = touch.contact.normal});
    for (const Touch& touch : touches)
        Raise(among(touchesBefore, touch) ? PhysicsEvent::kContactStay : PhysicsEvent::kContactBegin,
              touch.collider, touch.contact);
}

bool Body::PassedThrough(const Shape& trigger) const {
    // Looked at often enough on the way that the hull leaves no gap between two looks.
    const Vec3 half = hull.Extents();
    const float thickness = std::max(std::min({half.x, half.y, half.z}) * 2, kStride);
    // A hull 0.5 thick that moved 1.2 gets 1 + 2 = 3 looks, 0.4 apart. They run from the end
    // backwards and leave out the start.
    const int looks = 1 + static_cast<int>(Distance(previous.position, pose.position) / thickness);
    for (int i = looks; i > 0; --i)
        if (trigger.Overlap(HullAt({Lerp(previous.position, pose.position, 1.f * i / looks), pose.rotation})))
            return true;
    return false;
}

void Body::FindTriggers() {
    triggers.clear();
    const BoundingBox region = Swept(HullAt(pose).Bounds(), previous.position - pose.position);
    // The filter lets triggers in beside solid colliders, so the solid ones are sorted out here.
    world.ForEachShape(region, {.triggers = true}, [&](const Shape& shape) {
        if (shape.collider.isTrigger && PassedThrough(shape)) triggers.push_back(shape.collider);
    });
}

void Body::RaiseTriggers() {
    std::swap(triggers, triggersBefore);
    FindTriggers();
    for (const Ref<Collider>& trigger : triggers) {
        // After AssumeTriggersEntered, a volume that already held the hull at the step's start is
        // reported as a stay. The flag serves one check.
        const bool inside = std::ranges::find(triggersBefore, trigger) != triggersBefore.end() ||
                            (owner.triggersAssumed && trigger->GetShape()->Overlap(HullAt(previous)));
        Raise(inside ? PhysicsEvent::kTriggerStay : PhysicsEvent::kTriggerEnter, trigger);
    }
    owner.triggersAssumed = false;
}

void Body::Raise(PhysicsEvent::Kind kind, Ref<Collider> other, const Contact& contact) {
    world.events.push_back({kind, owner, collider, other, contact});
}

}  // namespace vantoro
