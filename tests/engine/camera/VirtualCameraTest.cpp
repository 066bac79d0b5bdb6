/*
 * Places virtual cameras around a target, runs the engine and checks where the real camera ends
 * up. CameraBrain moves the real camera to the virtual one with the highest priority, blending
 * when that changes, and here it does so in the physics step. Most checks compare the camera's
 * distance from a point worked out by hand.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

struct Mover : Component {
    void OnPhysicsStep(float step) override {
        GetTransform().SetPosition(GetTransform().Position() + kForward * 50 * step);
    }
};

class VirtualCameraTest : public EngineFixture {
protected:
    VirtualCameraTest() { brain.timing = CameraBrain::Timing::PhysicsStep; }

    VirtualCamera& AddCamera(Vec3 offset, int priority) {
        auto& added = SceneObject::Create("virtual").Add<VirtualCamera>();
        added.follow = added.lookAt = target;
        added.body.offset = offset;
        added.priority = priority;
        return added;
    }
    float DistanceFrom(Vec3 point) const { return Distance(camera.GetTransform().Position(), point); }

    // Members are built in this order, and the brain is added to the camera's object, so the
    // camera has to come first.
    SceneObject& target = SceneObject::Create("target");
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    CameraBrain& brain = camera.GetObject().Add<CameraBrain>();
};

TEST_F(VirtualCameraTest, ABlendSwingsRoundTheSubjectToTheHigherPriority) {
    AddCamera({0, 0, -10}, 10);
    VirtualCamera& front = AddCamera({0, 0, 10}, 9);
    RunFrames();
    EXPECT_LT(DistanceFrom({0, 0, -10}), 1e-3f);

    front.priority = 11;
    RunSeconds(0.5f);
    // Halfway through the blend the camera is about 10 to the side, on a circle round the target.
    // A straight path from -10 to 10 would pass through the target with x at 0.
    EXPECT_GT(std::abs(camera.GetTransform().Position().x), 9.9f);
    EXPECT_NEAR(camera.WorldToScreenPoint({}).x, 640, 1);
    RunSeconds(0.6f);
    EXPECT_LT(DistanceFrom({0, 0, 10}), 1e-3f);
}

TEST_F(VirtualCameraTest, TheBindingModeDecidesHowMuchOfTheRotationIsTaken) {
    VirtualCamera& chase = AddCamera({0, 1, -1}, 1);
    target.transform.SetRotation(Quat::Euler({45, 90, 180}));
    // Yaw alone turns the offset's -z into -x. With the pitch of 45 degrees added, the offset,
    // 1.41421 long, points straight up. The roll of 180 first makes it (0, -1, -1), which pitch
    // and yaw then turn to -x.
    for (const auto& [binding, position] : {std::pair{BindingMode::HeadingOnly, Vec3{-1, 1, 0}},
                                            {BindingMode::NoRoll, {0, 1.41421f, 0}},
                                            {BindingMode::FullRotation, {-1.41421f, 0, 0}}}) {
        chase.body.binding = binding;
        RunFrames(2);
        EXPECT_LT(DistanceFrom(position), 1e-3f) << static_cast<int>(binding);
    }
}

TEST_F(VirtualCameraTest, ItTrailsEvenlyBetweenStepsAndJumpsAfterATeleport) {
    // Frames and physics steps do not coincide at this rate. The camera must still advance by 50 /
    // 144 in each frame, instead of standing still and then jumping a whole step.
    framesPerSecond = 144;
    AddCamera({0, 0, -10}, 1).body.positionDamping = kOne * 0.3f;
    auto& mover = target.Add<Mover>();
    RunSeconds(2);
    EXPECT_GT(DistanceFrom(target.transform.Position()), 12);
    for (int frame = 0; frame < 10; ++frame) {
        const Vec3 before = camera.GetTransform().Position();
        RunFrames();
        EXPECT_NEAR(DistanceFrom(before), 50.f / 144, 1e-3f);
    }

    mover.SetEnabled(false);
    // After two seconds at 50 units a second the target is about 100 away. Damping would take far
    // longer than two frames to cover that, so the camera has to jump.
    target.transform.SetPosition({});
    RunFrames(2);
    EXPECT_LT(DistanceFrom({0, 0, -10}), 1e-3f);
}

TEST_F(VirtualCameraTest, ItAvoidsAWallAndAShakeDiesAway) {
    VirtualCamera& chase = AddCamera({0, 0, -10}, 1);
    chase.collider = chase.GetObject().Add<CameraCollider>();
    SceneObject& wall = SceneObject::Create("wall");
    wall.transform.SetPosition({0, 0, -6});
    wall.Add<BoxCollider>();
    RunSeconds(1);
    // The wall's centre is 6 behind the target and the camera wants to be 10 behind, so it must
    // have come in to the near side.
    EXPECT_LT(DistanceFrom({}), 5.5f);

    chase.collider->SetEnabled(false);
    // The camera needs time to return to its full distance, or its way back would be taken for the
    // shake.
    RunSeconds(2);
    target.Add<ImpulseSource>().Fire();
    RunFrames();
    EXPECT_GT(DistanceFrom({0, 0, -10}), 0.1f);
    RunSeconds(1);
    EXPECT_LT(DistanceFrom({0, 0, -10}), 1e-3f);
}

}  // namespace
}  // namespace vantoro
