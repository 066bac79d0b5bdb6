/*
 * Plays runs and levels in the game fixture and checks the rules of driving: how difficulty and
 * speed limit rise, what diamonds pay, where a revive puts the vehicle and when a chosen vehicle
 * appears. Some tests start a run through Menus, let simulated seconds pass and read the live
 * game; the payout tests call the game directly. Launch also starts the game anew within a test.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "tests/support/GameFixture.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/catalogue/VehicleModel.h"

namespace vantoro {
namespace {

class RunTest : public GameFixture {
protected:
    static HoverCarControlCustom3& Vehicle() { return *Game().hoverCarControlCustom3; }
    static Vec3 Position() { return Vehicle().GetTransform().Position(); }
};

TEST_F(RunTest, OnlyEnduranceRaisesTheDifficultyAndOnlyWhilePlaying) {
    Launch();
    Menus::StartInfiniteRun(InfinityMode::Standart, InitialDifficulty::Hard);
    RunSeconds(2);
    // Hard starts at 0.5. Two seconds of play move the input of the curve by 2/300, so the inverse
    // curve first finds the input that gives 0.5, and the curve is then read a little further on.
    EXPECT_NEAR(
        Game().difficulty,
        Game().TimeDifficultyCurve.Evaluate(Game().TimeDifficultyCurveInverse.Evaluate(0.5f) + 2.f / 300),
        1e-3f);
    Screens().BackButtonTouched();
    const float paused = Game().difficulty;
    RunSeconds(1);
    EXPECT_EQ(Game().difficulty, paused);

    Launch();
    Menus::StartLevel(0, InitialDifficulty::Extreme);
    RunSeconds(1);
    EXPECT_EQ(Game().difficulty, 0.93f);
    EXPECT_EQ(Vehicle().MaxVelocity, Game().difficultyCurvesSO.DifficultyMaxVelocityCurve.Evaluate(0.5f));
}

/// Notes, each physics step from the first with thrust, where the vehicle is and the speed limit it drives
/// to.
class StepRecorder : public Component {
public:
    struct Step {
        Vec3 position;
        float maxVelocity;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;

    void OnPhysicsStep(float) override {
        const HoverCarControlCustom3& vehicle = *GetObject().Get<HoverCarControlCustom3>();
        // Nothing is noted until thrust first appears, as the number of steps before it may differ
        // with the frame rate. From then on steps without thrust count too, so that equal indexes
        // mean equal driving time.
        if (vehicle.m_currThrust != 0 || !steps.empty())
            steps.push_back({vehicle.m_body->Position(), vehicle.MaxVelocity});
    }
};

TEST_F(RunTest, AnEnduranceRunDrivesAlikeStepForStepAtAnyFrameRate) {
    std::vector<StepRecorder::Step> usual;
    for (const float rate : {60.f, 30.f, 144.f}) {
        framesPerSecond = rate;
        Launch();
        const StepRecorder& recorder = Vehicle().GetObject().Add<StepRecorder>();
        Menus::StartInfiniteRun(InfinityMode::Standart, InitialDifficulty::Normal);
        RunSeconds(4);
        ASSERT_GT(recorder.steps.size(), 300u);
        std::vector steps(recorder.steps.begin(), recorder.steps.begin() + 300);
        if (usual.empty()) usual = steps;
        EXPECT_GT(usual.back().maxVelocity, usual.front().maxVelocity) << "the difficulty rises";
        EXPECT_TRUE(steps == usual) << rate << " frames a second";
    }
}

TEST_F(RunTest, PayoutsUseTheMultiplierReachedAndRoundHalvesToEven) {
    Launch();
    Game().DiamondDistanceBasedMultiplierEnduranceArray = {{100, 1.5f}, {200, 2.25f}};
    // At 99 m the 100 m multiplier is not reached yet. 3 at 1.5 is 4.5, paid 4; 5 at 1.5 is 7.5,
    // paid 8. A desktop pays another 1.5 times, so 100 at 2.25 comes to 337.5, paid 338.
    const std::tuple<bool, float, int, int> cases[] = {
        {false, 99, 3, 3}, {false, 100, 3, 4}, {false, 100, 5, 8}, {true, 0, 2, 3}, {true, 500, 100, 338}};
    for (const auto& [desktop, distance, diamonds, paid] : cases) {
        Game().ispc = desktop;
        Game().distanceTravelled = distance;
        Record().d = 0;
        for (int i = 0; i < diamonds; ++i) Game().CollectedDiamond();
        Game().ApplyCollectedDiamondsInfiniteMode();
        // A second call must pay nothing more for the same diamonds.
        Game().ApplyCollectedDiamondsInfiniteMode();
        EXPECT_EQ(Record().d, paid) << distance << " m, " << diamonds << " diamonds";
    }
    EXPECT_LT(Game().GetNextDiamondDistanceAndMultiplier().distance, 0);
}

TEST_F(RunTest, ALevelPaysMostForItsFirstWin) {
    Launch();
    Game().SetInitialDifficulty(InitialDifficulty::Extreme);
    EXPECT_EQ(Game().SetDiamondsWhenWonTrackMode(false, true), 300);
    EXPECT_EQ(Game().SetDiamondsWhenWonTrackMode(true, true), 30);
    EXPECT_EQ(Game().SetDiamondsWhenWonTrackMode(true, false), 15);
    Launch();
    // 300 + 30 + 15, kept over a new launch.
    EXPECT_EQ(Record().d, 345);
}

TEST_F(RunTest, AReviveReturnsToThreeSecondsOfDrivingAgoAcrossAPauseAndAnOriginShift) {
    Launch();
    Menus::StartInfiniteRun(InfinityMode::Zen);
    RunSeconds(1.5f);
    const Vec3 then = Position(), shift{400, -200, 800};
    const float speedThen = Game().vehicleRB->Velocity().Length();
    RunSeconds(3);
    const float distance = Game().distanceTravelled;
    Scenes::ShiftOrigin(shift);
    Screens().BackButtonTouched();
    // If paused seconds counted, these twelve would push the driving before the pause out of the
    // three seconds that a revive goes back.
    RunSeconds(12);
    EXPECT_NEAR(Game().distanceTravelled, distance, 2);

    Game().RestartGameOnLastGoodPosition();
    EXPECT_LT(Distance(Position(), then + shift), 3);
    EXPECT_NEAR(Game().vehicleRB->Velocity().Length(), speedThen, 2);
    EXPECT_LT(Game().distanceTravelled, distance / 2);
}

TEST_F(RunTest, OfVehiclesChosenInQuickSuccessionOnlyTheLastAppears) {
    Launch();
    for (const auto model : {VehicleModel::Onyx, VehicleModel::Dusk}) {
        Game().CurrentVehicleModel = model;
        Game().SetUpVehicle();
        RunFrames(2);
    }
    // Four frames after Onyx was chosen and two after Dusk: Onyx would be live by now had the
    // second choice not replaced it.
    EXPECT_FALSE(Vehicle().IsLive());
    RunFrames(2);
    EXPECT_TRUE(Vehicle().IsLive());
}

}  // namespace
}  // namespace vantoro
