#include <gtest/gtest.h>

#include "tests/drive/run/TestDrive.h"

namespace vantoro {
namespace {

testing::AssertionResult Ended(const DriveReport& report, const std::string& outcome) {
    if (report.outcome == outcome && report.failedBatches == 0 && report.logErrors == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << report.ToJson() << " at " << report.place;
}

TEST(Drive, WinsTheFirstLevels) {
    for (const auto& [level, difficulty] :
         {std::pair{1, InitialDifficulty::Normal}, {2, InitialDifficulty::Extreme}})
        EXPECT_TRUE(
            Ended(TestDrive({.mode = GameMode::Track, .difficulty = difficulty, .level = level}), "won"))
            << level;
}

TEST(Drive, LastsTwoMinutesOfEndurance) {
    const DriveReport report = TestDrive({.difficulty = InitialDifficulty::Extreme, .seconds = 120});
    EXPECT_TRUE(Ended(report, "running"));
    EXPECT_GT(report.metres, 8000);
    EXPECT_GT(report.diamonds, 0);
    EXPECT_LT(report.allocationsPerFrame, 0.05) << "only the display's first layout may allocate";
}

TEST(Drive, CoversTheSameDistanceAtAnyFrameRate) {
    const float usual = TestDrive({.seconds = 40}).metres;
    for (const float rate : {30.f, 144.f}) {
        const DriveReport report = TestDrive({.seconds = 40, .framesPerSecond = rate});
        EXPECT_TRUE(Ended(report, "running")) << rate;
        EXPECT_NEAR(report.metres, usual, usual * 0.05f) << rate;
    }
}

TEST(Drive, TheSameSeedGivesTheSameRun) {
    const DrivePlan plan{.seed = 7, .seconds = 20};
    const DriveReport first = TestDrive(plan), second = TestDrive(plan);
    EXPECT_EQ(first.metres, second.metres);
    EXPECT_EQ(first.place, second.place);
}

TEST(Drive, LosesSoonWithoutSteering) {
    const DriveReport report = TestDrive({.seconds = 30, .steer = false});
    EXPECT_TRUE(Ended(report, "Fall") || Ended(report, "Collision")) << report.ToJson();
}

// Unsteered, the vehicle does the same at any frame rate: what is left to the frames is when a loss is
// noticed, by the run rules' checks every 0.05 s and the short delay after a crash.
TEST(Drive, AnUnsteeredRunEndsAlikeAtAnyFrameRate) {
    const DrivePlan plans[] = {{.seed = 1, .seconds = 30, .steer = false},
                               {.seed = 3, .seconds = 30, .steer = false},
                               {.mode = GameMode::Track, .level = 1, .seconds = 30, .steer = false},
                               {.mode = GameMode::Track, .level = 3, .seconds = 30, .steer = false}};
    for (const DrivePlan& plan : plans) {
        SCOPED_TRACE(testing::Message() << "seed " << plan.seed << ", level " << plan.level << " in mode "
                                        << static_cast<int>(plan.mode));
        const DriveReport usual = TestDrive(plan);
        EXPECT_NE(usual.outcome, "running");
        for (const float rate : {30.f, 144.f}) {
            DrivePlan other = plan;
            other.framesPerSecond = rate;
            const DriveReport report = TestDrive(other);
            EXPECT_EQ(report.outcome, usual.outcome) << rate << ": " << report.place;
            EXPECT_NEAR(report.seconds, usual.seconds, 0.1f) << rate;
            EXPECT_NEAR(report.metres, usual.metres, 3) << rate;
        }
    }
}

TEST(Drive, TheBoldestRoomsHoldAtTheLowestAndHighestSpeed) {
    for (const char* name : {"loop", "corkscrew", "leap", "hairpin", "fork", "windmills"})
        for (const float difficulty : {0.f, 1.f}) {
            const DriveReport report = TestDrive({.room = RoomTrial{name, difficulty}});
            EXPECT_TRUE(Ended(report, "won")) << name << " at " << difficulty;
            EXPECT_EQ(report.grazes, 0) << name << " at " << difficulty;
        }
}

}  // namespace
}  // namespace vantoro
