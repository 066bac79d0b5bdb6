/*
 * Plays short levels and checks what wins or loses them: gates in and out of order, circling and
 * falling. The levels are Straight rooms with tiles added, driven through TrackFixture and judged
 * by Outcome, the highlight of the live gates and the distance driven. The revive test goes on
 * from a fall and checks which gate counts as the next.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "screens/results/TrackSuccessFailPanel.h"
#include "tests/support/PlayerInput.h"
#include "tests/track/TrackFixture.h"

namespace vantoro {
namespace {

using testing::ElementsAre;

class RunRules : public TrackFixture {
protected:
    /// Gates at these distances, to be passed in this order.
    static LevelRoom Gated(int tiles, std::initializer_list<float> gates) {
        LevelRoom room = Straight(tiles);
        // Gates come after the road tiles, so tiles[tiles] is the first of them. Their order in
        // this list, not along the road, is the order in which they must be passed.
        for (const float along : gates)
            room.tiles.push_back(
                {.tileType = TrackTileType::CheckpointTrigger, .position = kForward * along});
        return room;
    }

    static std::vector<float> Highlights() {
        std::vector<float> values;
        for (const auto* gate : Live(TrackTileType::CheckpointTrigger))
            values.push_back(gate->rendererArray[0]->block.GetFloat("_InstanceHighlight"));
        return values;
    }
};

TEST_F(RunRules, TheNextGateIsLitAndTheLastOneWins) {
    StartLevel(Gated(12, {3, 6, 9}));
    EXPECT_THAT(Highlights(), ElementsAre(1, 0, 0));
    ASSERT_TRUE(DriveTo(4));
    EXPECT_THAT(Highlights(), ElementsAre(0, 1, 0));
    EXPECT_EQ(Outcome(), "won");
    EXPECT_NEAR(TilesDriven(), 9, 0.3);
}

TEST_F(RunRules, AGateOutOfOrderLoses) {
    StartLevel(Gated(12, {3, 9, 6}));
    // The gate at 6 stands third in the list but is reached second, so the run ends there.
    EXPECT_EQ(Outcome(), "WrongCheckpointOrder");
    EXPECT_NEAR(TilesDriven(), 6, 0.3);
}

TEST_F(RunRules, AFirstGateOverTheStartCountsAsTheVehicleDrivesOutOfIt) {
    StartLevel(Gated(12, {0.3f, 6}));
    const BoundingBox gate = Level().tileCheckpointList[0]->Bounds();
    // The vehicle starts inside the gate and so has no way of driving into it; leaving it must
    // count.
    ASSERT_LT(std::abs(Game().VehicleInitialPos.z - gate.Center().z), gate.Extents().z);
    EXPECT_EQ(Outcome(), "won");
    Menus::Click(Screens().trackSuccessFailPanel->playAgainButton);
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(RunRules, AReviveBeforeInsideOrAfterAPassedGateDrivesOn) {
    struct Case {
        int tiles;
        float gate, thickness;
        int next;
        bool inside = false;
    };
    // The last one falls so soon that it goes back to the start, in a gate that it has passed once.
    for (const auto& [tiles, gate, thickness, next, inside] :
         {Case{12, 11, 1, 0}, {12, 6, 30, 1, true}, {12, 2, 1, 1}, {2, 0.3f, 1, 1, true}}) {
        // The gate at 500 is out of reach, so passing the first one cannot win the level.
        LevelRoom room = Gated(tiles, {gate, 500});
        room.tiles[tiles].scale.z = thickness;
        StartLevel(room, true);
        ASSERT_EQ(Outcome(), "Fall") << gate;

        Screens().ReviveTrackButtonTouched();
        ASSERT_EQ(Screen(), ScreenType::PlayScreen) << gate;
        const BoundingBox volume = Level().tileCheckpointList[0]->Bounds();
        EXPECT_EQ(std::abs(Level().VehiclePosition().z - volume.Center().z) < volume.Extents().z, inside)
            << gate;
        // In the first case the gate at 11 was passed before the fall at 12, but the vehicle comes
        // back in front of it, so that gate is next again.
        EXPECT_EQ(Level().tileCheckpointNextToHitIndex, next) << gate;
        EXPECT_EQ(Highlights().at(next), 1) << gate;
        EXPECT_TRUE(DriveTo(tiles - 0.1f)) << gate;
        EXPECT_EQ(Screen(), ScreenType::PlayScreen) << gate;
        EXPECT_EQ(Level().tileCheckpointNextToHitIndex, 1) << gate;
    }
}

TEST_F(RunRules, CirclingCountsDownFromFiveAndThenLoses) {
    LevelRoom plaza = Straight(1);
    plaza.tiles[0].scale = {12, 1, 12};
    StartLevel(plaza);
    PlayerInput::Press(Key::Left);

    const Label& label = *Game().ReturnOnTrackText;
    std::string digits;
    const float start = Time::Game();
    RunUntil(
        [&] {
            // The label is read again and again while it shows the same digit, so one is added
            // only when it differs from the last: 5, 5, 4 gives 54.
            if (label.GetObject().ActiveInScene() && !digits.ends_with(label.Text().back()))
                digits += label.Text().back();
            return Screen() != ScreenType::PlayScreen;
        },
        20);
    EXPECT_EQ(digits, "54321");
    EXPECT_EQ(Outcome(), "Circling");
    EXPECT_NEAR(Time::Game() - start, 10.5, 1);
    EXPECT_FALSE(label.GetObject().ActiveInScene());
}

TEST_F(RunRules, ALongFlightIsAFallOnlyWithNothingToLandOn) {
    for (const bool landing : {false, true}) {
        LevelRoom room = Straight(6);
        // The empty tile widens the room's sphere, so that only the search for a landing decides.
        room.tiles.push_back({.position = {0, 30, 0}});
        room.tiles.push_back({.position = {0, -30, 0}});
        if (landing)
            room.tiles.push_back(
                {.tileType = TrackTileType::UsualTile, .position = {0, -5, 11}, .scale = {4, 1, 6}});
        StartLevel(room);
        ASSERT_TRUE(DriveTo(6.1f));
        // The vehicle has just left the road's end at 6. The landing reaches from 8 to 14, five
        // tiles lower, and keeps the run going through 2.6 seconds in all; without it the fall is
        // called between 1.8 and 2.6.
        EXPECT_EQ(Outcome(1.8f), "running");
        EXPECT_EQ(Outcome(0.8f), landing ? "running" : "Fall");
    }
}

}  // namespace
}  // namespace vantoro
