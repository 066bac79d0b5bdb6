/*
 * Plays whole runs of the game through TestDrive and checks their reports. Each test describes a
 * run as a DrivePlan, leaving out what may stay at its default, and looks at the outcome, time,
 * distance and place that come back. Several tests repeat one plan at other frame rates and
 * compare with the run at the default rate. The steered runs show that the tracks can be driven,
 * and the unsteered ones that the physics does not depend on the frames.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "tests/drive/run/TestDrive.h"
#include "tests/support/TempFolder.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro {
namespace {

// The right outcome is not enough: a run with a failed batch or a logged error counts as failed
// too. The message holds the whole report, so a failure can be studied without driving again.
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
    // The outcome is still running when the time is up before the run has ended.
    EXPECT_TRUE(Ended(report, "running"));
    // 8000 metres in 120 seconds are about 67 metres a second on average.
    EXPECT_GT(report.metres, 8000);
    EXPECT_GT(report.diamonds, 0);
    EXPECT_LT(report.allocationsPerFrame, 0.05) << "only the display's first layout may allocate";
}

TEST(Drive, CoversTheSameDistanceAtAnyFrameRate) {
    const float usual = TestDrive({.seconds = 40}).metres;
    for (const float rate : {30.f, 144.f}) {
        const DriveReport report = TestDrive({.seconds = 40, .framesPerSecond = rate});
        EXPECT_TRUE(Ended(report, "running")) << rate;
        // Steered runs get a tolerance of 5 percent, wider than the few metres allowed to
        // unsteered ones below.
        EXPECT_NEAR(report.metres, usual, usual * 0.05f) << rate;
    }
}

TEST(Drive, TheSameSeedGivesTheSameRun) {
    const DrivePlan plan{.seed = 7, .seconds = 20};
    const DriveReport first = TestDrive(plan), second = TestDrive(plan);
    // Compared exactly: with the same seed and frame rate not even the last digit may differ.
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
        // A run that was merely cut off at 30 seconds would agree on the time at any rate and
        // prove nothing.
        EXPECT_NE(usual.outcome, "running");
        for (const float rate : {30.f, 144.f}) {
            DrivePlan other = plan;
            other.framesPerSecond = rate;
            const DriveReport report = TestDrive(other);
            EXPECT_EQ(report.outcome, usual.outcome) << rate << ": " << report.place;
            // At 30 frames a second a frame lasts 0.033 s. Together with the 0.05 s between two
            // checks that makes 0.083 s, still within the tolerance.
            EXPECT_NEAR(report.seconds, usual.seconds, 0.1f) << rate;
            EXPECT_NEAR(report.metres, usual.metres, 3) << rate;
        }
    }
}

/// The names of the endless track's rooms in which some tile moves.
std::vector<std::string> RoomsWithMovingTiles() {
    // A tile can turn about itself or about a pivot, and either one makes its room count.
    const auto moves = [](const TrackTile& tile) {
        return tile.tileRotateSelf.IsApplyingTransformation() ||
               tile.tileRotateAroundPivot.IsApplyingTransformation();
    };
    std::vector<std::string> names;
    for (const char* collection : {RoomCollections::kInitial, RoomCollections::kPossible})
        for (const std::string& asset : RoomCollections::AssetsOf(collection))
            if (std::ranges::any_of(RoomText::Load(asset).tiles, moves))
                names.push_back(std::filesystem::path(asset).stem());
    return names;
}

class MovingObstacles : public testing::TestWithParam<std::string> {};

// The obstacles move in physics steps, as the vehicle does, so whether one stops the vehicle is not left to
// the frame rate; what is, is when the run's end is noticed.
TEST_P(MovingObstacles, EndAnUnsteeredRunAlikeAtAnyFrameRate) {
    // Other difficulties mean other speeds, so the vehicle meets the obstacles at different
    // moments of their movement.
    for (const float difficulty : {0.f, 0.2f, 0.4f, 0.8f}) {
        const DrivePlan plan{.room = RoomTrial{GetParam(), difficulty}, .steer = false};
        const DriveReport usual = TestDrive(plan);
        for (const float rate : {30.f, 45.f, 90.f, 144.f, 240.f}) {
            DrivePlan other = plan;
            other.framesPerSecond = rate;
            const DriveReport report = TestDrive(other);
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " at " << rate << " fps");
            EXPECT_EQ(report.outcome, usual.outcome) << report.place << " rather than " << usual.place;
            EXPECT_NEAR(report.seconds, usual.seconds, 0.1f);
            EXPECT_NEAR(report.metres, usual.metres, 6) << "a tenth of a second at top speed";
        }
    }
}

// The rooms are loaded while gtest registers its tests, before any of them runs, so the assets
// have to be readable by then. Test names must be unique, so no room with moving tiles may stand
// in both collections.
INSTANTIATE_TEST_SUITE_P(Rooms, MovingObstacles, testing::ValuesIn(RoomsWithMovingTiles()),
                         [](const testing::TestParamInfo<std::string>& room) {
                             std::string name = room.param;
                             // Test names may hold letters, digits and underscores, but no
                             // hyphens.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST(Drive, TheBoldestRoomsHoldAtTheLowestAndHighestSpeed) {
    for (const char* name : {"loop", "corkscrew", "leap", "hairpin", "fork", "windmills"})
        for (const float difficulty : {0.f, 1.f}) {
            const DriveReport report = TestDrive({.room = RoomTrial{name, difficulty}});
            EXPECT_TRUE(Ended(report, "won")) << name << " at " << difficulty;
            // Winning is not enough here: the vehicle may not even brush against anything.
            EXPECT_EQ(report.grazes, 0) << name << " at " << difficulty;
        }
}

TEST(Drive, SaysWhereToListARoomThatItCannotDrive) {
    // Declared first so that the folder lasts until the test is over.
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path() + "rooms");
    // The room is valid as a file but stands in no collection, which has to give a different
    // message from a room that has no file at all.
    Files::WriteAtomically(folder.Path() + "rooms/mine.json", R"({"road": [{"straight": 10}]})");
    Assets::Overlay(folder.Path());
    for (const auto& [name, said] :
         {std::pair{"mine",
                    R"(not listed in assets/collections.json: add {"room": "rooms/mine.json", "weight": 5} )"
                    R"(to its "possible" list)"},
          {"nothing", "There is no room named nothing in assets/rooms"}})
        EXPECT_THAT([&] { TestDrive({.room = RoomTrial{name}}); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(said)))
            << name;
}

}  // namespace
}  // namespace vantoro
