/*
 * Drives several vehicle controllers, a follow camera, a blob shadow, a weapon and a swipe reader
 * through simulated time and checks the motion that results. ProvingGround builds the shared
 * scene: gravity of 10, a wide floor, and a car whose body the tests push about. AddControl fits a
 * controller with four hover points, and ExpectToHoverAndTurn then puts it through one common
 * drive with keys. That drive leaves Up pressed, which the second controller's test counts on when
 * it carries on afterwards.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Canvas.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerInput.h"
#include "vehicle/earlier/HoverCarControl.h"
#include "vehicle/earlier/HoverCarControlCustom.h"
#include "vehicle/earlier/HoverCarControlCustom2.h"
#include "vehicle/earlier/trials/BlodShadowScript.h"
#include "vehicle/earlier/trials/HoverFollowCam.h"
#include "vehicle/earlier/trials/PlayerControllerScript.h"
#include "vehicle/earlier/trials/PlayerJetThrustController.h"
#include "vehicle/earlier/trials/Swipe.h"
#include "vehicle/earlier/trials/WeaponScript.h"

namespace vantoro {
namespace {

/// A body of mass 1 over a floor whose top is at 0.
class ProvingGround : public EngineFixture {
protected:
    ProvingGround() {
        Physics::SetGravity(kUp * -10);
        AddBox({0, -1, 0}, {1000, 2, 1000}, Layers::kTiles);
    }

    static SceneObject& AddBox(Vec3 position, Vec3 size, int layer = 0) {
        SceneObject& box = SceneObject::Create("Box");
        box.layer = layer;
        box.transform.SetPosition(position);
        box.Add<BoxCollider>(size);
        return box;
    }
    SceneObject& AddPart(Vec3 position, float heading = 0) {
        SceneObject& part = car.AddChild("Part");
        part.transform.SetLocal(position, Quat::AngleAxis(heading, kUp));
        return part;
    }
    template <class Control>
    Control& AddControl() {
        Control& control = car.Add<Control>();
        for (Vec3 corner : {Vec3{1, 0, 1.5f}, {-1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}})
            control.m_hoverPoints.push_back(AddPart(corner));
        control.m_forwardAcl = 10;
        return control;
    }
    void Hold(Key key, float seconds) {
        PlayerInput::Press(key);
        RunSeconds(seconds);
        PlayerInput::Release(key);
    }
    float Heading() const { return DeltaAngle(0, car.transform.Rotation().EulerAngles().y); }

    void ExpectToHoverAndTurn() {
        // The weight of 10 is shared by four springs of strength 9, so they are pressed in by 10 /
        // 36 = 0.278 of their length of 2, which leaves 1.444.
        constexpr float kRestHeight = 2 * (1 - 10.f / (4 * 9));  // Where four springs bear the weight.
        RunSeconds(8);
        EXPECT_NEAR(body.Position().y, kRestHeight, 0.02);
        PlayerInput::Press(Key::Up);
        RunSeconds(1);
        EXPECT_GT(body.Velocity().z, 4);
        EXPECT_NEAR(Heading(), 0, 0.5);
        Hold(Key::Right, 0.5f);
        EXPECT_GT(Heading(), 5);
        // Held three times as long as Right, so the turn to the right is overcome first. No step
        // runs after the release, so the rate read next is that of the turn itself.
        Hold(Key::Left, 1.5f);
        EXPECT_LT(body.AngularVelocity().y, -0.5);
        EXPECT_NEAR(body.Position().y, kRestHeight, 0.1);
        EXPECT_GT(car.transform.Up().y, 0.99);
    }

    SceneObject& car = AddBox({0, 1.9f, 0}, {2, 0.5f, 3}, Layers::kVehicle);
    RigidBody& body = car.Add<RigidBody>();
};

TEST_F(ProvingGround, TheFirstControllerHoversAndTurns) {
    body.linearDamping = body.angularDamping = 1;  // Its springs have none of their own.
    const auto& control = AddControl<HoverCarControl>();
    ExpectToHoverAndTurn();
    EXPECT_NEAR(control.RayMarks().at(0).to.y, 0, 0.01);
}

TEST_F(ProvingGround, TheSecondControllerHoversTurnsAndStopsTurning) {
    auto& control = AddControl<HoverCarControlCustom>();
    control.m_turnStrength = 3;
    control.MaxVelocity = 12;
    ExpectToHoverAndTurn();
    // No turning key is down now, so the spin has to die out, while Up, still held, has brought
    // the speed to MaxVelocity.
    RunSeconds(8);
    EXPECT_NEAR(body.AngularVelocity().y, 0, 0.01);
    EXPECT_NEAR(body.Velocity().Length(), 12, 0.2);
}

TEST_F(ProvingGround, TheThirdControllerHoversAndTurnsAtItsSetRate) {
    AddControl<HoverCarControlCustom2>().turnAngleEuler = 60;
    ExpectToHoverAndTurn();
    EXPECT_NEAR(body.AngularVelocity().y * kRadToDeg, -60, 1);
}

TEST_F(ProvingGround, TheThirdControllerAcceleratesByItselfAndSteersByTouch) {
    auto& control = AddControl<HoverCarControlCustom2>();
    control.MaxVelocity = 10;
    control.MaxWheelAngleWhenRotate = 25;
    control.WheelHeightLimits = {-1, 0};
    control.Wheels = {AddPart({})};
    control.VehicleBodyTransform = AddPart({});
    control.AutoAccelerateButtonText = SceneObject::Create("Label").Add<Label>();
    control.ChangeAutoacceleration();
    EXPECT_EQ(control.AutoAccelerateButtonText->Text(), "Autoacceleration On");
    PlayerInput::PutFinger({1000, 100});
    RunSeconds(8);

    // No key is held, so this speed comes from autoacceleration alone.
    EXPECT_NEAR(body.Velocity().z, 10, 0.05);
    EXPECT_NEAR(control.Wheels[0]->transform.LocalRotation().EulerAngles().y, 25, 0.1);
    // The wheel rises from its lower limit as the springs give: pressed in by 0.278 at rest, it
    // sits at -1 + 0.278 = -0.722.
    EXPECT_NEAR(control.Wheels[0]->transform.LocalPosition().y, -1 + 10.f / 36, 0.01);
    EXPECT_NEAR(control.VehicleBodyTransform->transform.Forward().x, 0.5, 0.01);  // Leaning 30 degrees.
}

TEST_F(ProvingGround, ThePlainControllerMovesAndTurnsOutright) {
    auto& control = car.Add<PlayerControllerScript>();
    control.MoveSpeed = 0.1f;
    control.RotationSpeedEuler = 90;
    body.useGravity = false;
    Hold(Key::Up, 1);
    // Coasting would show here: at 10 units a second, another half second would end near 15,
    // outside the tolerance.
    RunSeconds(0.5f);
    EXPECT_NEAR(body.Position().z, 10, 0.5);
    Hold(Key::Left, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(Heading(), -90, 5);
}

TEST_F(ProvingGround, JetsFireByAxesAndByQuartersOfTheScreen) {
    auto& jets = car.Add<PlayerJetThrustController>();
    jets.ThrustForce = 1;
    jets.leftBackFireParticleSystem = car.Add<ParticleEmitter>(ParticleRecipe{.continuous = true}, nullptr);
    jets.leftBackFireGO = AddPart({-1, 0, -1});
    jets.rightBackFireGO = AddPart({1, 0, -1});
    jets.leftForwardFireGO = AddPart({-1, 0, 1}, 180);
    jets.rightForwardFireGO = AddPart({1, 0, 1}, 180);
    body.useGravity = false;
    Hold(Key::Right, 0.5f);
    EXPECT_TRUE(jets.leftBackFireParticleSystem->IsPlaying());
    EXPECT_GT(body.AngularVelocity().y, 0.5);
    // A lone jet would also shove the car along. A spin without any speed means that the thrusts
    // cancel, as when the left rear pushes forward and the right front pushes back.
    EXPECT_NEAR(body.Velocity().Length(), 0, 0.001);

    PlayerInput::PutFinger({100, 700});
    RunSeconds(0.3f);
    EXPECT_TRUE(jets.isLeftForwardThustOn && !jets.isRightForwardThustOn);
    EXPECT_FALSE(jets.leftBackFireParticleSystem->IsPlaying());
    EXPECT_LT(body.Velocity().z, -0.1);
}

TEST_F(ProvingGround, AWeaponKnocksOnlyEnemiesAway) {
    // Each pair gets its own place, clear of the car at x = 0. The weapon's top is at 2 and the
    // faller's underside at 2.1, so they meet almost at once, and a faller that is not thrown
    // stays near 2.5.
    for (auto [tag, x, rises] : {std::tuple{"Enemy", 10.f, true}, {"Friend", 20.f, false}}) {
        AddBox({x, 1, 0}, {3, 2, 3}).Add<WeaponScript>().ImpulseOnHit = 20;
        SceneObject& falling = AddBox({x, 2.6f, 0}, kOne);
        falling.tag = tag;
        falling.Add<RigidBody>();
        RunSeconds(0.5f);
        EXPECT_EQ(falling.transform.Position().y > 3.5f, rises) << tag;
    }
}

TEST_F(ProvingGround, TheShadowLiesOnTheGroundAndTheCameraStaysBeforeWalls) {
    body.useGravity = false;
    car.tag = "Player";
    SceneObject &blob = SceneObject::Create("Blob"), &camera = SceneObject::Create("Camera");
    car.Add<BlodShadowScript>().BlobShadowTransform = blob;
    camera.transform.SetPosition({8, 3.9f, 0});
    camera.Add<HoverFollowCam>();
    RunFrames(2);
    EXPECT_LT(Distance(blob.transform.Position(), {0, 0.1f, 0}), 0.01);
    EXPECT_NEAR(blob.transform.Forward().y, -1, 0.001);
    EXPECT_LT(Distance(camera.transform.Position(), {0, 3.9f, -8}), 0.01);

    // The floor reaches only to x = 500, so there is no ground under the car here for a shadow.
    car.transform.SetPosition({600, 0, 0});
    AddBox({600, 0, -4.5f}, {10, 10, 1});
    RunFrames(2);
    EXPECT_FALSE(blob.ActiveSelf());
    // The wall's near face is at z = -4. The line from the car at height 0 to the usual place, 2
    // up and 8 back, crosses it halfway, at height 1.
    EXPECT_LT(Distance(camera.transform.Position(), {600, 1, -4}), 0.01);
}

TEST_F(ProvingGround, ASwipeReportsItsStartItsMovesAndItsEnd) {
    SceneObject& screen = SceneObject::Create("Screen");
    screen.Add<Canvas>();
    auto& swipe = screen.Add<Swipe>();
    std::vector<int> heard;
    for (auto* event : {&swipe.OnSwipeStart, &swipe.OnSwipe, &swipe.OnSwipeEnd})
        event->Add([&](Vec2 value) { heard.push_back(RoundToInt(value.x)); });
    PlayerInput::PutFinger({100, 100});
    for (float x : {200, 230}) {
        RunFrames(2);
        PlayerInput::MoveFinger({x, 100});
    }
    RunFrames(2);
    PlayerInput::LiftFinger({230, 100});
    RunFrames(2);
    // The start and the end report where the finger is, a move reports how far it went: 230 - 200
    // = 30. Touching down at 100 reports nothing, and the first move, to 200, counts as the start.
    EXPECT_THAT(heard, testing::ElementsAre(200, 30, 230));
}

}  // namespace
}  // namespace vantoro
