/*
 * Drives the physics through whole engine frames and checks motion, contact events, triggers and
 * queries against values worked out by hand. Physics advances in steps of 0.01 seconds, and the
 * fixture runs at 100 frames per second so that a frame normally holds one step; tests of
 * smoothing choose 144 to put frames between steps. Bodies carry a component that logs their
 * events and sums the impulses they feel, and the fixture keeps hold of the latest body's log.
 * Scenery is made of thin one-sided sheets and of triggers.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/assets/MeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SteppedMotion.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Passes at exactly the tolerance too, and prints the vector's components when it fails.
MATCHER_P2(IsNear, wanted, tolerance, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, wanted) <= tolerance;
}

/// Writes down the events of its object, leaving out repeats.
struct Witness : Component {
    void OnContactBegin(const Contact& contact) override { Note("begin", contact.impulse); }
    void OnContactStay(const Contact& contact) override { Note("stay", contact.impulse); }
    void OnContactEnd(const Contact&) override { Note("end"); }
    // Recorded without the check for repeats, so that a second firing for the same crossing shows
    // up in the log.
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.GetObject().name); }
    void OnTriggerStay(Collider&) override { Note("inside"); }

    // Only the name is dropped when it repeats the last one; the impulse is added every time. A
    // long rest thus reads as one "stay" while the sum still covers all its steps.
    void Note(const std::string& event, Vec3 added = {}) {
        if (events.empty() || events.back() != event) events.push_back(event);
        impulse += added;
    }
    std::vector<std::string> events;
    Vec3 impulse;
};

class PhysicsTest : public EngineFixture {
protected:
    PhysicsTest() { framesPerSecond = 100; }

    /// A unit square that faces up and has no thickness.
    Collider& AddSheet(Vec3 position, Vec3 euler, Vec3 scale) {
        SceneObject& object = SceneObject::Create("sheet");
        object.transform.SetLocal(position, Quat::Euler(euler), scale);
        return object.Add<MeshCollider>(square);
    }
    static Collider& AddTrigger(Vec3 position, Vec3 size) {
        SceneObject& object = SceneObject::Create("gate");
        object.transform.SetPosition(position);
        auto& box = object.Add<BoxCollider>(size);
        box.isTrigger = true;
        return box;
    }
    // The object is created inactive and switched on last, so that the body starts with its
    // collider, witness, mass and velocity in place. The box is 0.8 high and 3 long, which puts
    // its centre 0.4 above a floor it rests on and 1.5 short of a wall it faces. Each call points
    // the witness at the new body, so read the old one's log first.
    RigidBody& AddBody(Vec3 position, Vec3 velocity = {}, bool falls = false) {
        SceneObject& object = SceneObject::Create("body", false);
        object.transform.SetPosition(position);
        object.Add<BoxCollider>(Vec3{1.6f, 0.8f, 3}).rounding = 0.3f;
        witness = object.Add<Witness>();
        auto& body = object.Add<RigidBody>();
        body.mass = 5;
        body.useGravity = falls;
        body.SetVelocity(velocity);
        object.SetActive(true);
        return body;
    }

    // The edges are one unit long, so a sheet's scale is also its size. The order of the indices
    // decides which side is the front.
    const std::shared_ptr<const MeshData> square = std::make_shared<MeshData>(
        MeshData{.vertices = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
                 .subMeshes = {{0, 1, 2, 0, 2, 3}}});
    // The log of the body added last.
    Ref<Witness> witness;
};

TEST_F(PhysicsTest, AThinWallStopsAFastBodyAndBothFeelTheImpulse) {
    // Pitched by -90, the sheet's front looks back along z at the oncoming body.
    auto& wall = AddSheet({0, 0, 20}, {-90, 0, 0}, kOne * 20).GetObject().Add<Witness>();
    // At 150 the body covers 1.5 units in a step, and the wall has no thickness. The different
    // starts make it meet the wall at different points within a step.
    for (const float start : {0.f, 0.4f, 0.8f, 1.2f}) {
        // The wall and its witness outlive each body, so its sum must start again, while each body
        // brings a new witness.
        wall.impulse = {};
        RigidBody& body = AddBody({1, 0, start}, {0, 0, 150});
        RunSeconds(0.3f);
        EXPECT_NEAR(body.Position().z, 18.5f, 0.3f) << start;
        // Stopping a mass of 5 at a speed of 150 takes an impulse of 750 against the motion.
        EXPECT_THAT(witness->impulse, IsNear(Vec3{0, 0, -750}, 20)) << start;
        EXPECT_THAT(wall.impulse, IsNear(-witness->impulse, 0.01f));
        body.GetObject().DestroyNow();
    }
}

TEST_F(PhysicsTest, ABodyLandsRestsAndLeaves) {
    AddSheet({}, {}, kOne * 20);
    RigidBody& body = AddBody({0, 2, 0}, {}, true);
    body.GetTransform().SetRotation(Quat::Euler({10, 30, 15}));
    RunSeconds(3);
    EXPECT_NEAR(body.Position().y, 0.4f, 0.02f);
    EXPECT_THAT(body.GetTransform().Up(), IsNear(kUp, 0.01f));
    // The body starts and ends at rest, so however it lands, the floor must have given back all
    // that gravity gave it in 3 seconds: 5 · 9.81 · 3, about 147.
    EXPECT_THAT(witness->impulse, IsNear(kUp * 5 * 9.81f * 3, 2));
    EXPECT_EQ(witness->events.front(), "begin");

    witness->events.clear();
    RunFrames(5);
    // An impulse of 25 on a mass of 5 lifts it at 5 units per second, so it is still rising when
    // the log is read.
    body.AddForce(kUp * 25, Push::Impulse);
    RunFrames(5);
    EXPECT_THAT(witness->events, ElementsAre("stay", "end"));
}

TEST_F(PhysicsTest, SlidesOverSeamsWithoutCatching) {
    // The sheets meet edge to edge every 5 units, and the body's centre crosses ten seams in its
    // second of travel.
    for (int i = 0; i < 12; ++i) AddSheet({0, 0, i * 5.f}, {}, kOne * 5);
    RigidBody& body = AddBody({0, 0.4f, 0}, {0, 0, 50}, true);
    // Without friction, any speed lost or gained upwards must come from catching on a seam.
    body.friction = 0;
    RunSeconds(1);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3{0, 0, 50}, 0.2f));
}

TEST_F(PhysicsTest, PushesWaitForTheStep) {
    // A push of 10 on a mass of 5 for one step of 0.01 seconds: a force gives 10 / 5 · 0.01 =
    // 0.02, an acceleration 0.1, an impulse 10 / 5 = 2, and a velocity change the full 10.
    const std::pair<Push, float> speeds[] = {
        {Push::Force, 0.02f}, {Push::Acceleration, 0.1f}, {Push::Impulse, 2}, {Push::VelocityChange, 10}};
    for (const auto& [push, speed] : speeds) {
        // The earlier bodies stay in the scene, so each is placed far from the others.
        RigidBody& body = AddBody({speed * 1000, 0, 0});
        // With the inertia equal to the mass and a lever arm of one unit, the spin comes out as
        // the same number as the speed. The damping and the limit on spin are moved out of its
        // way.
        body.inertia = kOne * 5;
        body.angularDamping = 0;
        body.maxAngularVelocity = 100;
        body.AddForceAtPosition(kRight * 10, body.Position() + kForward, push);
        // Nothing changes until a step has run.
        EXPECT_EQ(body.Velocity(), Vec3{});
        RunFrames();
        EXPECT_THAT(body.Velocity(), IsNear(kRight * speed, 1e-4f));
        EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * speed, 1e-3f)) << "the nose turns right";
    }
}

TEST_F(PhysicsTest, TheTransformIsSmoothBetweenStepsAndWritingItTeleports) {
    framesPerSecond = 144;
    RigidBody& body = AddBody({}, {0, 0, 72});
    RunFrames(3);
    for (int i = 0; i < 20; ++i) {
        const float before = body.GetTransform().Position().z;
        RunFrames();
        // 72 / 144 is half a unit per frame, even though some frames hold no step at all.
        EXPECT_NEAR(body.GetTransform().Position().z - before, 0.5f, 1e-3f);
    }
    body.GetTransform().SetPosition({100, 0, 0});
    Scenes::ShiftOrigin({-40, 0, 0});
    RunFrames();
    // The teleport and the shift leave x at 60. The tolerance allows for the travel along z since
    // then, at most about one step's 0.72.
    EXPECT_THAT(body.GetTransform().Position(), IsNear(Vec3{60, 0, 0}, 0.73f));
    EXPECT_EQ(body.Velocity().z, 72);
}

/// Moves its object a unit along x in each physics step, and notes where it and its collider are then.
struct StepMover : Component {
    // Notes the position before moving, so each entry is the pose that the step found and the last
    // entry plus one is where that step left the object.
    void OnPhysicsStep(float) override {
        const Transform& transform = GetTransform();
        seen.push_back({transform.Position().x, GetObject().Get<Collider>()->Bounds().Center().x});
        GetTransform().SetPosition(transform.Position() + kRight);
    }
    std::vector<std::pair<float, float>> seen;
};

TEST_F(PhysicsTest, AnObjectMovedInStepsIsShownBetweenThemAndMeetsThemAtItsStepPose) {
    framesPerSecond = 144;
    SceneObject& object = SceneObject::Create("swing", false);
    object.Add<BoxCollider>(kOne);
    object.Add<SteppedMotion>();
    auto& mover = object.Add<StepMover>();
    object.SetActive(true);
    RunFrames(3);
    for (int frame = 0; frame < 40; ++frame) {
        const float before = object.transform.Position().x;
        RunFrames();
        // One unit per step at 100 steps per second, shown over 144 frames.
        EXPECT_NEAR(object.transform.Position().x - before, 100 / 144.f, 1e-3f) << frame;
        EXPECT_EQ(object.Get<SteppedMotion>()->StepPosition().x, mover.seen.back().first + 1);
    }
    for (const auto& [position, collider] : mover.seen) {
        // Steps move by whole units, so a fraction would mean that the smoothed pose had leaked
        // into the step.
        EXPECT_EQ(position, std::round(position)) << "a step sees the pose of the step before";
        EXPECT_EQ(collider, position) << "and so do bodies and casts";
    }

    const float next = mover.seen.back().first + 1;
    mover.seen.clear();
    Scenes::ShiftOrigin({-40, 0, 0});
    // One frame lasts about 6.9 ms and may hold no step; two last 13.9 ms and hold at least one.
    RunFrames(2);
    ASSERT_FALSE(mover.seen.empty());
    EXPECT_EQ(mover.seen.front().first, next - 40);
}

TEST_F(PhysicsTest, ATriggerFiresOnceOnBothSidesHoweverFastOrLongItIsCrossed) {
    auto& gate = AddTrigger({0, 0, 10}, {20, 20, 0.01f}).GetObject().Add<Witness>();
    // At 20 the body spends many steps in the gate. At 700 it moves 7 units a step, more than its
    // own length and the gate's thickness together, and may never overlap it at the end of a step.
    for (const float speed : {20.f, 700.f}) {
        RigidBody& body = AddBody({}, kForward * speed);
        RunSeconds(1);
        EXPECT_EQ(std::ranges::count(witness->events, "enter gate"), 1) << speed;
        EXPECT_EQ(body.Velocity().z, speed);
        body.GetObject().DestroyNow();
    }
    // The fast body is through before it can count as staying, so only the slow one leaves an
    // "inside".
    EXPECT_THAT(gate.events, ElementsAre("enter body", "inside", "enter body"));

    RigidBody& placed = AddBody({0, 0, 10});
    // The body is made inside the gate; this keeps it from reporting an entry while still letting
    // it report that it is inside.
    placed.AssumeTriggersEntered();
    RunFrames(3);
    EXPECT_THAT(witness->events, ElementsAre("inside"));
    // Put elsewhere, even back where it was, it enters what it is in anew.
    placed.GetTransform().SetPosition({0, 0, 10});
    RunFrames(3);
    EXPECT_THAT(witness->events, ElementsAre("inside", "enter gate", "inside"));
}

TEST_F(PhysicsTest, AKinematicBodyStaysPutAndRaisesNothing) {
    AddSheet({}, {}, kOne * 20);
    AddTrigger({}, kOne * 5);
    // The body has velocity and gravity, sinks 0.1 into the sheet and lies within the trigger, so
    // there is plenty that could move it or raise an event.
    RigidBody& body = AddBody({0, 0.3f, 0}, kForward, true);
    body.SetKinematic(true);
    body.AddForce(kUp, Push::VelocityChange);
    RunFrames(10);
    EXPECT_EQ(body.GetTransform().Position(), (Vec3{0, 0.3f, 0}));
    EXPECT_THAT(witness->events, IsEmpty());
}

TEST_F(PhysicsTest, CastsFindTheNearestFrontFacesThatPassTheFilter) {
    const Ray down{{0, 10, 0}, -kUp};
    Collider &low = AddSheet({}, {}, {-4, 1, 9}), &high = AddSheet({0, 6, 0}, {}, kOne);
    // Turned over, this sheet shows its back to the ray and must be passed by, though it is nearer
    // than the one at 6.
    AddSheet({0, 7, 0}, {180, 0, 0}, kOne);
    Collider& gate = AddTrigger({0, 8, 0}, kOne);
    Collider& ball = SceneObject::Create("ball").Add<SphereCollider>(1.f, Vec3{0, 3, 0});
    high.GetObject().layer = 4;

    RaycastHit hits[2];
    // The ray meets high, ball and low, but there is room for two, so the nearest two are kept, in
    // order.
    ASSERT_EQ(Physics::RaycastAll(down, 20, hits), 2);
    EXPECT_THAT((std::array{hits[0].collider, hits[1].collider}), ElementsAre(&high, &ball));
    // Without layer 4 the first hit is the ball, whose top is at 3 + 1 = 4, hence a distance of 6.
    EXPECT_EQ(Physics::Raycast(down, 20, {.layers = ~(1 << 4)})->distance, 6);
    // The gate's top is at 8.5. Triggers are met only when asked for.
    EXPECT_EQ(Physics::Raycast(down, 20, {.triggers = true})->distance, 1.5f);
    EXPECT_FALSE(gate.Raycast({{0, 8, 0}, kUp}, 20)) << "from inside";
    EXPECT_FALSE(Physics::Raycast(down, 3.9f));
    // The negative scale on x reverses the winding of the triangles, yet the front must still face
    // up.
    EXPECT_EQ(low.Raycast(down, 20)->normal, kUp) << "mirrored";

    // No frame runs in between, so casts must see a disabled or moved collider at once.
    high.SetEnabled(false);
    ball.GetTransform().SetPosition(kRight * 5);
    EXPECT_EQ(Physics::Raycast(down, 20)->collider, &low);
}

TEST_F(PhysicsTest, SpheresSweepOverlapAndPenetrate) {
    Collider& sheet = AddSheet({}, {}, kOne * 10);
    const auto onEdge = Physics::SphereCast({{5.6f, 10, 0}, -kUp}, 1, 20);
    ASSERT_TRUE(onEdge);
    // The centre passes 0.6 outside the edge at x = 5, so a unit sphere touches it at a height of
    // √(1 - 0.36) = 0.8, after 9.2 units. The normal runs from the edge to the centre. At 6.1 the
    // gap is 1.1 and the sphere misses.
    EXPECT_NEAR(onEdge->distance, 9.2f, 0.01f);
    EXPECT_THAT(onEdge->normal, IsNear(Vec3{0.6f, 0.8f, 0}, 0.01f));
    EXPECT_FALSE(Physics::SphereCast({{6.1f, 10, 0}, -kUp}, 1, 20));

    const Vec3 sunk{1, 0.25f, 2};
    RaycastHit hits[1];
    Collider* found[1];
    ASSERT_EQ(Physics::SphereCastAll({sunk, -kUp}, 1, 5, hits), 1);
    // A sweep that starts in contact reports a hit at zero distance.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(Physics::OverlapSphere(sunk, 0.3f, found), 1);
    EXPECT_EQ(Physics::OverlapSphere(sunk, 0.2f, found), 0);
    const auto penetration = Physics::ComputePenetration(SphereCollider(1), sunk, sheet);
    ASSERT_TRUE(penetration);
    // The centre is 0.25 above the sheet, so a unit sphere must rise 0.75 to come clear.
    EXPECT_THAT(penetration->direction * penetration->depth, IsNear(kUp * 0.75f, 0.01f));
}

TEST_F(PhysicsTest, TwoRunsAgreeExactly) {
    const auto tumble = [this] {
        // Both runs must begin from a restarted engine, or what the first left behind would affect
        // the second.
        Restart();
        for (int i = 0; i < 6; ++i)
            AddSheet({0, i * -1.f, i * 6.f}, {i % 2 ? -8.f : 25.f, 0, i * 3.f}, kOne * 12);
        RigidBody& body = AddBody({0, 4, 0}, {0, 0, 12}, true);
        body.SetAngularVelocity({3, 1, 2});
        RunSeconds(3);
        // Makes sure that the body lost contact at least once, so that the runs compare more than
        // a steady slide.
        EXPECT_THAT(witness->events, testing::Contains("end"));
        // The position is split into floats because their comparison has no tolerance.
        return std::tuple(body.Position().x, body.Position().y, body.Position().z, body.Rotation());
    };
    const auto first = tumble();
    EXPECT_TRUE(tumble() == first);
}

}  // namespace
}  // namespace vantoro
