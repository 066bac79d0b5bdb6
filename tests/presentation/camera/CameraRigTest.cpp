/*
 * Plays the game through its menus, keys and simulated frames, and checks which virtual camera is
 * live, how it moves and what it sees. A shared fixture launches the game and offers the rig, the
 * live camera and two raycast probes against the tile layer. Two parameterised fixtures build on
 * it: one drives a loop at several zooms, the other brings about each listed loss, on a desktop
 * and then on a phone. Where a zoom is chosen, it is set after the launch and before the run
 * starts.
 */
#include "core/Layers.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraRigController.h"
#include "tests/drive/driver/Driver.h"
#include "tests/drive/run/RoomTrial.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"
#include "track/LevelController.h"
#include "track/LostCause.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

class CameraRigTest : public GameFixture {
protected:
    CameraRigTest() { Launch(); }
    static CameraRigController& Rig() { return *Game().cameraRigController; }
    static Ref<VirtualCamera> Live() { return Rig().cameraBrain->LiveCamera(); }

    /// Whether the road is seen beside a panel in the middle of the picture: at its sides, or along its foot.
    static bool RoadInView() {
        const Camera& camera = *Rig().cam;
        const auto seen = [&](float x, float y) {
            return Physics::Raycast(camera.ScreenPointToRay({x * Display::Width(), y * Display::Height()}),
                                    camera.farClip, {1 << Layers::kTiles})
                .has_value();
        };
        // Ten steps from 0.05 to 0.95 cast up to five rays each: four at that height, in columns
        // near the sides, and one near the foot, at that width. Road that shows only around the
        // centre does not count.
        for (float along = 0.05f; along < 1; along += 0.1f)
            if (seen(0.05f, along) || seen(0.15f, along) || seen(0.85f, along) || seen(0.95f, along) ||
                seen(along, 0.04f))
                return true;
        return false;
    }
    /// Whether a tile lies between the camera and the vehicle.
    static bool VehicleIsHidden() {
        const Vec3 vehicle = Game().hoverCarControlCustom3->GetTransform().Position();
        const Vec3 toCamera = Rig().cam->GetTransform().Position() - vehicle;
        // The ray starts at the vehicle and is only as long as the gap to the camera, so a tile
        // behind the camera does not count.
        return Physics::Raycast({vehicle, toCamera.Normalized()}, toCamera.Length(), {1 << Layers::kTiles})
            .has_value();
    }
};

TEST_F(CameraRigTest, TheZoomKeysLeadToFirstPersonAndBack) {
    Menus::StartInfiniteRun();
    RunFrames(2);
    EXPECT_EQ(Live(), Rig().vcPlayMode);

    PlayerInput::Press(Key::E);
    RunSeconds(0.5f);
    PlayerInput::Release(Key::E);
    EXPECT_EQ(Live(), Rig().vcPlayModeFirstPerson);

    PlayerInput::Press(Key::Q);
    RunSeconds(2.1f);
    EXPECT_EQ(Live(), Rig().vcPlayMode);
    EXPECT_FLOAT_EQ(Rig().vcPlayMode->body.offset.y, Rig().maxYvalue * Rig().CalcAccountAspectRatio());
    EXPECT_EQ(Rig().vcPlayMode->body.binding, BindingMode::HeadingOnly);
}

TEST_F(CameraRigTest, ADraggedMenuCameraKeepsItsHeightOnANarrowerScreen) {
    const float before = Rig().vcMainMenuMode->body.offset.y;
    PlayerInput::PressMouse({200, 420});
    RunFrames();
    PlayerInput::MoveMouse({200, 320});
    RunFrames();
    const float dragged = Rig().vcMainMenuMode->body.offset.y / Rig().CalcAccountAspectRatio();
    EXPECT_GT(dragged, before + 1);

    PlayerInput::ReleaseMouse({200, 320});
    RunFrames();
    Display::Resize({720, 1280});
    RunFrames();
    // Only the aspect factor may change with the screen. At 720 by 1280 it is expected to be about
    // 1.7789, so a dragged height of 3 has to become about 5.34.
    EXPECT_NEAR(Rig().vcMainMenuMode->body.offset.y, dragged * 1.7789f, 1e-2f);
}

TEST_F(CameraRigTest, TheVehicleStaysSteadyOnScreenAtAnyFrameRate) {
    Menus::StartInfiniteRun();
    RunSeconds(2);
    const auto onScreen = [] {
        return Rig().cam->WorldToScreenPoint(Game().hoverCarControlCustom3->GetTransform().Position());
    };
    for (const float rate : {30.f, 60.f, 144.f}) {
        framesPerSecond = rate;
        for (int frame = 0; frame < 20; ++frame) {
            // Each frame is measured against the one before it, so a slow drift passes and a jerk
            // fails. The run is not restarted between rates, so the first comparison at 60 or 144
            // also covers the change of rate.
            const Vec3 before = onScreen();
            RunFrames();
            EXPECT_LT(Distance(onScreen(), before), 1) << rate;
        }
    }
}

struct LoopView {
    float zoom;
    bool turnsOver;  ///< With the vehicle, on the road's inside.
};

class ThroughALoop : public CameraRigTest, public testing::WithParamInterface<LoopView> {};

TEST_P(ThroughALoop, TheCameraTurnsSmoothlyAndStaysOnItsSideOfTheRoad) {
    // The assignment inside the call puts the same zoom into the record and into the rig.
    Rig().SetZoomValueNormalizedAndModifyWithCurve(Record().cameraZoom = GetParam().zoom);
    Menus::StartInfiniteRun(InfinityMode::Zen);
    RoomTrial{"loop", 1}.Lay();
    RunSeconds(1.5f);

    const Transform& camera = Rig().cam->GetTransform();
    Driver driver;
    float lastTurn = 0, lowestUp = 1;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        const Quat before = camera.Rotation();
        driver.BeforeFrame(1 / framesPerSecond);
        RunFrames();
        const float turn = Angle(before, camera.Rotation());
        // std::exchange hands back the turn of the frame before and stores this one, so the limit
        // is on the change in turning, not on the turning itself: 1.2 after 1.7 passes, 2.5 after
        // 1.7 fails. The first frame is held against 0.
        ASSERT_NEAR(turn, std::exchange(lastTurn, turn), 0.6f) << frame;
        ASSERT_EQ(Live() == Rig().vcPlayModeFirstPerson, Rig().IsFirstPersonView()) << frame;
        // Only the views that turn over with the vehicle must keep it in sight; for the high view
        // a tile in between is allowed.
        ASSERT_FALSE(GetParam().turnsOver && VehicleIsHidden()) << frame;
        lowestUp = std::min(lowestUp, camera.Up().y);
    }
    EXPECT_EQ(lowestUp < -0.9f, GetParam().turnsOver);
    EXPECT_GT(camera.Up().y, 0);
    EXPECT_GT(camera.Forward().z, 0);
    EXPECT_EQ(Screen(), ScreenType::PlayScreen);
}

INSTANTIATE_TEST_SUITE_P(AtEachHeight, ThroughALoop,
                         testing::Values(LoopView{0, true}, LoopView{0.15f, true}, LoopView{1, false}));

/// A way to lose a run, and how it is brought about: driving straight on, unless the vehicle is turned round
/// onto the road it has driven, or put into the second gate of a level first.
struct Loss {
    enum class Then { DriveOn, TurnAround, SkipAGate };

    const char* name;
    LostCause cause;
    int level = -1;  ///< From 0; -1 for an infinite run.
    InfinityMode infinityMode = InfinityMode::Standart;
    InitialDifficulty difficulty = InitialDifficulty::Normal;
    Then then = Then::DriveOn;
};

// Fields left off the end of a row keep the defaults in Loss. A bare {} in the middle does not: it
// gives the enumerator whose value is zero. For a level the test passes on the difficulty but does
// not read the infinity mode.
const Loss kLosses[] = {
    {"EnduranceFall", LostCause::Fall},
    {"EnduranceCollision", LostCause::Collision, -1, InfinityMode::Standart, InitialDifficulty::Hard},
    {"ZenCircling", LostCause::Circling, -1, InfinityMode::Zen, InitialDifficulty::Normal,
     Loss::Then::TurnAround},
    {"LevelFall", LostCause::Fall, 2},
    {"LevelCollision", LostCause::Collision, 0},
    {"LevelCircling", LostCause::Circling, 0, {}, {}, Loss::Then::TurnAround},
    {"LevelWrongCheckpointOrder", LostCause::WrongCheckpointOrder, 0, {}, {}, Loss::Then::SkipAGate},
};

void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }

/// Seen from the chase camera at the default zoom, or from the vehicle at the lowest.
class AfterALoss : public CameraRigTest, public testing::WithParamInterface<std::tuple<Loss, bool>> {};

// The camera never rolls over with the vehicle, and behind a result it shows the road: where the run ended,
// or where the vehicle fell off it, or where a revive puts it back.
TEST_P(AfterALoss, TheCameraStaysUprightAndTheResultStandsOverTheRoad) {
    const auto& [loss, firstPerson] = GetParam();
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone, with a revive offered" : "on a desktop");
        if (phone) Launch({.phone = true});
        if (firstPerson) Rig().SetZoomValueNormalizedAndModifyWithCurve(Record().cameraZoom = 0);
        if (loss.level < 0)
            Menus::StartInfiniteRun(loss.infinityMode, loss.difficulty);
        else
            Menus::StartLevel(loss.level, loss.difficulty);
        ASSERT_EQ(Live() == Rig().vcPlayModeFirstPerson, firstPerson);

        RigidBody& body = *Game().vehicleRB;
        if (loss.then == Loss::Then::TurnAround) {
            RunSeconds(3);
            // Back over the road already driven nothing is new, and the countdown runs out.
            body.GetTransform().SetRotation(Quat::AngleAxis(180, body.GetTransform().Up()) * body.Rotation());
            // Turning the body does not turn its motion, so the velocity is reversed too and the
            // vehicle really heads back.
            body.SetVelocity(-body.Velocity());
            LevelController::instance->timeSinceIntersectedNewTile = 10;
        } else if (loss.then == Loss::Then::SkipAGate) {
            RunSeconds(1);
            // The list counts from 0, so this is the second gate. The call to at throws if the
            // level has fewer than two.
            const Transform& gate = LevelController::instance->tileCheckpointList.at(1)->GetTransform();
            body.GetTransform().SetPose(gate.Position(), gate.Rotation());
        }
        const ScreenType result =
            loss.level < 0 ? ScreenType::InfiniteDefeatScreen : ScreenType::TrackSuccessFailScreen;
        const Transform& camera = Rig().cam->GetTransform();
        float mostRoll = 0, leastUp = 1;
        const auto watch = [&] {
            // Right().y is the sine of the roll, 0 when the camera is level, so the limit of 0.26
            // below allows about 15 degrees to either side. An Up().y above 0.3 allows a tilt of
            // up to about 72 degrees.
            mostRoll = std::max(mostRoll, std::abs(camera.Right().y));
            leastUp = std::min(leastUp, camera.Up().y);
        };
        // The comma makes the watch run each time the condition is tested, before the screen is
        // compared, so the extremes cover the whole approach to the loss.
        ASSERT_TRUE(RunUntil([&] { return watch(), Screen() == result; }, 30));
        EXPECT_EQ(Screens().lostCause, loss.cause);
        // This condition never holds, so the game plays on for the full time while the watch
        // continues behind the result.
        RunUntil([&] { return watch(), false; }, 1.5f);

        EXPECT_LT(mostRoll, 0.26f) << "it rolled";
        EXPECT_GT(leastUp, 0.3f) << "it turned over";
        EXPECT_TRUE(RoadInView());
    }
}

std::string NameOf(const testing::TestParamInfo<AfterALoss::ParamType>& info) {
    return std::string(std::get<Loss>(info.param).name) + (std::get<bool>(info.param) ? "InFirstPerson" : "");
}

INSTANTIATE_TEST_SUITE_P(EachLossInEachMode, AfterALoss,
                         testing::Combine(testing::ValuesIn(kLosses), testing::Bool()), NameOf);

TEST_F(CameraRigTest, APauseNarrowsTheViewGently) {
    Menus::StartInfiniteRun();
    RunSeconds(3);
    const float wide = Rig().cam->fieldOfView;
    Screens().BackButtonTouched();
    RunFrames(4);
    // Four frames into the pause the view may have narrowed by less than 3, which rules out a
    // jump; two seconds later it must have settled.
    EXPECT_GT(Rig().cam->fieldOfView, wide - 3);
    RunSeconds(2);
    EXPECT_NEAR(Rig().cam->fieldOfView, Rig().fovBasedOnSpeed.x, 0.1f);
}

}  // namespace
}  // namespace vantoro
