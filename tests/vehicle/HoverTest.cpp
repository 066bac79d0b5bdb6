/*
 * Drives the hovering vehicle on the open floor and checks how it behaves: speed and height,
 * turning, landing, collisions, boosts and the different ways to steer. Most tests start a run at
 * a chosen difficulty, which sets the speed limit to 30 at 0 and 60 at 1, then apply input or add
 * a box and let time pass. The bounds are tuned figures of handling, so a change to the vehicle's
 * settings can move them. The last test needs no game and converts curves on a bare vehicle.
 */
#include "core/Layers.h"
#include "engine/platform/Display.h"
#include "tests/support/PlayerInput.h"
#include "tests/vehicle/HoverFixture.h"
#include "track/LostCause.h"

namespace vantoro {
namespace {

using HoverTest = HoverFixture;

TEST_F(HoverTest, ReachesItsLimitAndHoversSteadilyWithEveryKindOfCast) {
    Start(1);
    for (const auto& [manyHits, sphere] :
         {std::pair{true, false}, {true, true}, {false, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << manyHits << sphere);
        Vehicle().UseNewSuspensionCastMethod = manyHits;
        Vehicle().UseSphereRaycast = sphere;
        // Each kind of cast starts from rest at the same spot, so no pass inherits speed or height
        // from the one before.
        Place({0, 0.8f, 0}, {}, {});
        RunSeconds(2.5f);
        const float height = Height();
        EXPECT_NEAR(height, 0.68f, 0.1f);
        // RunUntil looks for the first departure from the settled height or the limit, so false
        // means that none came within 2 seconds.
        EXPECT_FALSE(RunUntil(
            [&] { return std::abs(Height() - height) > 0.01f || std::abs(Speed() - 60) > 0.5f; }, 2));
    }
}

TEST_F(HoverTest, TurnsPromptlyWithALittleSlideAndStraightensByItself) {
    Start(1);
    PlayerInput::Press(Key::Right);
    RunSeconds(0.25f);
    // Speed divided by the turn rate in radians a second is the radius of the circle: at 60, a
    // radius of 28 means about 2.1.
    EXPECT_NEAR(Speed() / Body().AngularVelocity().y, 28, 2) << "the radius";
    RunSeconds(1);
    EXPECT_NEAR(Slide(), 11, 4);
    EXPECT_GT(Speed(), 54);

    PlayerInput::Release(Key::Right);
    RunSeconds(0.5f);
    EXPECT_LT(Slide(), 0.5f);
    EXPECT_NEAR(Body().AngularVelocity().y, 0, 1e-3f);
}

TEST_F(HoverTest, ARadiusOfZeroGivesNoTurn) {
    Start(0);
    // The turn rate follows from speed divided by radius, so zero must be treated as no turn. A
    // result that is not a number would fail the check below too.
    Vehicle().VelocityTurnRadiusCurve = Curve::Constant(0);
    PlayerInput::Press(Key::Left);
    RunSeconds(0.5f);
    EXPECT_NEAR(Body().Position().x, 0, 1e-3f);
}

TEST_F(HoverTest, LevelsItselfInTheAirAndSurvivesAHardLanding) {
    Start(1);
    Place({0, 25, 0}, {35, 0, 40}, {0, 0, 60});
    RunSeconds(0.5f);
    EXPECT_TRUE(Vehicle().aligningToPredictedHitGround);
    ASSERT_TRUE(RunUntil([] { return Vehicle().groundedNum > 0; }, 3));
    // Tested at the first contact, so the levelling has to be finished in the air and not by the
    // ground.
    EXPECT_LT(Angle(Body().Rotation() * kUp, kUp), 3);
    RunSeconds(0.1f);
    EXPECT_FALSE(RunUntil([] { return Vehicle().groundedNum < 4; }, 1)) << "it bounced";
    EXPECT_NEAR(Speed(), 60, 1);
}

// Blows add up over a span of game time, so the verdict on each hit is the same at every frame rate. Summed
// over five frames, 30 frames a second once killed at 24 degrees and 144 let 46 degrees pass.
TEST_F(HoverTest, AGrazeCostsLittleAndAHardHitKillsAtAnyFrameRate) {
    enum class Hit { Graze, Blow, Fatal };
    // The angle is that between the wall and the course, so 90 is head-on. A graze must keep over
    // 80% of the top speed, a blow must only be survived, and a fatal hit must end the run.
    const struct {
        float difficulty, degrees;
        Hit hit;
    } hits[] = {{1, 5, Hit::Graze},  {1, 14, Hit::Graze}, {0, 20, Hit::Graze}, {0, 28, Hit::Blow},
                {0, 40, Hit::Fatal}, {1, 45, Hit::Fatal}, {0, 90, Hit::Fatal}};
    for (const float rate : {30.f, 60.f, 144.f})
        for (const auto& [difficulty, degrees, hit] : hits) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees at difficulty " << difficulty << ", "
                                            << rate << " frames a second");
            // Set before Start, so that the whole run from the launch onwards uses this rate.
            framesPerSecond = rate;
            Start(difficulty);
            AddBox({0, 1, 40}, {0.2f, 2, 200}, -degrees);
            float slowest = Speed();
            bool touched = false;
            // Speed and contact are sampled during the run because both can pass: by the end the
            // vehicle may have left the wall and regained its speed. The wall crosses the path 40
            // ahead, which takes about 1.3 seconds at the slower limit, within the 2 allowed.
            RunUntil(
                [&] {
                    slowest = std::min(slowest, Speed());
                    touched |= Vehicle().CurrentlyColliding;
                    return Screen() != ScreenType::PlayScreen;
                },
                2);

            ASSERT_EQ(Screen() == ScreenType::InfiniteDefeatScreen, hit == Hit::Fatal);
            if (hit == Hit::Fatal) {
                EXPECT_EQ(Screens().lostCause, LostCause::Collision);
                continue;
            }
            EXPECT_TRUE(touched);
            if (hit == Hit::Graze) {
                EXPECT_GT(slowest, Vehicle().MaxVelocity * 0.8f);
            }
        }
}

TEST_F(HoverTest, AnArrowBoostsItPastTheLimitForAWhile) {
    Start(0);
    BoxCollider& arrow = AddBox({0, 1, 20}, {6, 2, 12});
    // A trigger reports contact without stopping the vehicle, so it drives through the box, which
    // spans z from 14 to 26.
    arrow.isTrigger = true;
    arrow.GetObject().tag = Tags::kAccelerateArrow;
    RunSeconds(0.9f);
    EXPECT_NEAR(Speed(), 40, 2);
    RunSeconds(3);
    EXPECT_NEAR(Speed(), 30, 0.5f);
}

TEST_F(HoverTest, ScreenHalvesRampFromTheMiddleAndCancelEachOther) {
    Start(0, {.phone = true});
    const Vec2 left{Display::Width() * 0.3f, 300}, right{Display::Width() * 0.7f, 300};
    const float perFrame = Vehicle().ScreenControlsSensitivity / framesPerSecond;
    PlayerInput::PutFinger(left, 0);
    RunFrames(4);
    // The turn grows by an equal step per frame from 0, negative for the left half, and does not
    // jump to full lock.
    EXPECT_FLOAT_EQ(Vehicle().m_currTurn, -4 * perFrame);
    PlayerInput::PutFinger(right, 1);
    RunFrames(2);
    EXPECT_EQ(Vehicle().m_currTurn, 0);
    PlayerInput::LiftFinger(left, 0);
    Record().controlsInverse = true;
    RunSeconds(0.5f);
    EXPECT_EQ(Vehicle().m_currTurn, -1);
    // The inversion applies to the resulting turn. The remembered axis still holds 1 for the right
    // half that is being touched.
    EXPECT_EQ(Vehicle().prevTurnAxis, 1);
}

TEST_F(HoverTest, TiltSteersInProportion) {
    Start(0, {.phone = true});
    Record().controlsInput = ControlsInput::Tilt;
    // A small tilt falls in a dead zone, a medium one gives half a turn and a large one is capped
    // at full. Two frames are enough even from half right to full left, so tilt has no slow ramp.
    for (const auto& [tilt, turn] : {std::pair{0.05f, 0.f}, {0.27f, 0.5f}, {-0.8f, -1.f}}) {
        PlayerInput::Tilt({tilt, 0, 0});
        RunFrames(2);
        EXPECT_NEAR(Vehicle().m_currTurn, turn, 0.01f) << tilt;
    }
}

TEST_F(HoverTest, AGamepadSteersOnlyOnThePlayScreen) {
    Start(0);
    VirtualGamepad gamepad;
    gamepad.Press(GamepadButton::DpadLeft);
    RunSeconds(0.5f);
    ASSERT_EQ(Screen(), ScreenType::PlayPausedScreen) << "plugging it in pauses the run";
    // The button is held while the run is paused, and it must not reach the vehicle until the
    // player resumes.
    EXPECT_EQ(Vehicle().m_currTurn, 0);

    Screens().ResumeButtonTouched();
    RunFrames();
    EXPECT_EQ(Vehicle().m_currTurn, -1);
    gamepad.Release(GamepadButton::DpadLeft);
    gamepad.SetLeftStick({0.6f, 0});
    RunFrames(3);
    // Crossing over restarts from 0: three frames give 0.2, whereas a ramp that continued from -1
    // would still be steering left.
    EXPECT_NEAR(Vehicle().m_currTurn, 0.2f, 0.01f) << "the ramp starts again on the other side";
    RunSeconds(0.5f);
    EXPECT_NEAR(Vehicle().m_currTurn, 0.6f, 0.1f);
}

TEST(TurnCurves, ConvertBetweenRadiusRateAndRatio) {
    HoverCarControlCustom3 vehicle;
    vehicle.VelocityTurnRadiusCurve = Curve::Linear({{0, 10}, {60, 40}});
    vehicle.CalcFromVelocityTurnRadiusCurve(6);
    // At a speed of 20 the line from 10 to 40 gives a radius of 20, so the rate is 20 / 20 = 1
    // radian a second, expressed here in degrees.
    EXPECT_NEAR(vehicle.VelocityTurnSpeedCurve.Evaluate(20), kRadToDeg, 1e-3f);
    // A speed of zero is where a ratio could divide by zero, so it is checked on its own.
    EXPECT_TRUE(std::isfinite(vehicle.VelocityTurnRadiusRatioCurve.Evaluate(0)));
    vehicle.CalcFromVelocityTurnRadiusRatioCurve(6);
    vehicle.CalcFromVelocityTurnSpeedCurve(6);
    // The radius has now gone through the other two curves and back, and must still be 10 + 30 *
    // 40 / 60 = 30 at a speed of 40.
    EXPECT_NEAR(vehicle.VelocityTurnRadiusCurve.Evaluate(40), 30, 1e-3f);
}

}  // namespace
}  // namespace vantoro
