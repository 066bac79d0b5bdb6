/*
 * Feeds short room texts through the reader and checks what the room rules say about the result.
 * Check judges one room and returns a message for each breach, while CheckBalance judges a
 * weighted collection as a whole. The tests fix the start or the end of the messages, since these
 * tell the author of a room what to change.
 */
#include "track/rooms/RoomRules.h"

#include <gmock/gmock.h>

#include "track/rooms/text/RoomText.h"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// Adds the outer braces, so that a case needs to spell out only the members of the room.
LevelRoom Read(const std::string& members) { return RoomText::Read("{" + members + "}", "test.json"); }

// A case has to break its one rule and satisfy the others, because a second message would fail the
// match. When a rule is added or tightened, these rooms may need to change so that they still
// break just one.
TEST(RoomRules, NameTheRoomAndTheRuleThatItBreaks) {
    // Several cases sit next to a valid neighbour. A straight of 8 is too small while one of 10
    // serves as the sound base of other cases, and a gate on a road of 30 breaks the length rule
    // while roads of 60 do not. Three small corners turn by 3 * 90 = 270 degrees, which sends the
    // last straight across the first.
    const std::pair<const char*, const char*> cases[] = {
        {R"("road": [{"straight": 10}, {"tile": "Ramp"}])", "entry and exit"},
        {R"("road": [{"straight": 10}, {"tile": "UsualTriangle"}])", "entry and exit"},
        {R"("road": [{"straight": 10}], "scenery": [{"put": "lamp", "at": 9, "across": 1}])", "clear ends"},
        {R"("road": [{"straight": 8}])", "size"},
        {R"("road": [{"straight": 10}], "scenery": [{"put": "lamp", "at": 5, "across": 30}])", "size"},
        {R"("road": [{"straight": 10}, {"gap": 1}])", "road"},
        {R"("road": [{"straight": 2.5}, {"tile": "SmallCorner", "count": 3}, {"straight": 3}])", "crossings"},
        {R"("road": [{"straight": 10, "with": [{"put": "block", "at": 5, "size": -1}]}])", "scales"},
        {R"("symmetrical": true, "road": [{"straight": 5}, {"gap": 1}, {"straight": 5}])", "symmetry"},
        {R"("symmetrical": true, "road": [{"straight": 10, "with": [{"put": "boost", "at": 5}]}])",
         "symmetry"},
        {R"("road": [{"straight": 10, "with": [{"put": "block", "at": 3,
            "motion": {"spin": [0, 90, 0], "pivot": [0, 0, -1.5]}}]}])",
         "moving tiles"},
        {R"("tiles": [{"tile": "UsualTile", "position": [0, 0, 5], "scale": [1, 1, 10]},
                      {"tile": "Empty", "position": [0, 0, 10]}],
            "connectPoints": [{"position": [0, 0, 0], "rotation": [0, 180, 0]},
                              {"position": [0, 0, 10], "rotation": [0, 0, 0]}])",
         "room sphere"},
        {R"("road": [{"straight": 30, "with": [{"put": "checkpoint", "at": 20}]}])", "length"},
        {R"("road": [{"straight": 60, "with": [{"put": "checkpoint", "at": 50}, {"put": "checkpoint", "at": 20}]}])",
         "checkpoints"},
        {R"("road": [{"straight": 60, "with": [{"put": "checkpoint", "at": 50, "across": 0.6}]}])",
         "checkpoints"},
        {R"("road": [{"straight": 60, "with": [{"put": "checkpoint", "at": 50, "up": 2}]}])", "checkpoints"},
        {R"("road": [{"straight": 60, "with": [{"put": "checkpoint", "at": 50, "scale": [1, 1, 0.5]}]}])",
         "checkpoints"},
        // The vehicle starts 0.3 tiles in: it never meets the first gate, and it wins the second at once.
        {R"("road": [{"straight": 60, "with": [{"put": "checkpoint", "at": 0.1}, {"put": "checkpoint", "at": 50}]}])",
         "checkpoints"},
        {R"("road": [{"straight": 60, "with": [{"put": "checkpoint", "at": 0.3}]}])", "checkpoints"},
    };
    // The message begins with the name handed to Check, then the rule, so both can be matched
    // without fixing the wording of the explanation.
    for (auto [room, rule] : cases)
        EXPECT_THAT(RoomRules::Check(Read(room), "mine"),
                    ElementsAre(StartsWith(std::string("mine: ") + rule + ": ")))
            << room;
}

TEST(RoomRules, ALevelMayStartInItsFirstGate) {
    // The first gate stands exactly at the start, the second a little before it but stretched to
    // five times its depth, so it still reaches the vehicle. Both need the later gate at 50: a
    // lone gate at the start is refused above.
    for (const std::string first : {R"("at": 0.3)", R"("at": 0.2, "scale": [1, 1, 5])"})
        EXPECT_THAT(RoomRules::Check(Read(R"("road": [{"straight": 60, "with": [{"put": "checkpoint", )" +
                                          first + R"(}, {"put": "checkpoint", "at": 50}]}])"),
                                     "mine"),
                    ElementsAre())
            << first;
}

TEST(RoomRules, RefuseACollectionThatWouldDriftOrIsTooHard) {
    // Puts the given room beside a plain straight of equal weight and returns the number of
    // breaches, so a result of 1 can be blamed on the given room.
    const auto besideAStraight = [](const std::string& other) {
        LevelRoomSOCollection rooms;
        for (const std::string& text : {std::string(R"("road": [{"straight": 10}])"), other})
            rooms.levelRoomSOListWeighted.emplace_back(std::make_shared<LevelRoomSO>(Read(text)), 1, 1);
        return RoomRules::CheckBalance(rooms).size();
    };
    // This piece both turns and changes height, yet it passes because the room is marked
    // symmetrical. The unmarked corner and the unmarked climb below each upset the balance.
    EXPECT_EQ(besideAStraight(R"("symmetrical": true, "road": [{"tile": "LargeCorner05Ramp"}])"), 0u);
    EXPECT_EQ(besideAStraight(R"("road": [{"tile": "LargeCorner"}])"), 1u);
    EXPECT_EQ(besideAStraight(R"("road": [{"tile": "Medium025Increase"}])"), 1u);
    EXPECT_EQ(besideAStraight(R"("minDifficulty": 0.5, "road": [{"straight": 10}])"), 1u);
}

TEST(RoomRules, NameTheRoomsThatTipTheBalance) {
    const std::pair<const char*, const char*> rooms[] = {
        {"straight", R"("road": [{"straight": 10}])"},
        {"left", R"("road": [{"tile": "MediumCorner", "turn": "left"}])"},
        {"right", R"("road": [{"tile": "MediumCorner", "turn": "right"}])"},
        {"bend", R"("road": [{"tile": "SmallCorner", "turn": "right"}])"},
        {"climb", R"("road": [{"tile": "Medium025Increase"}])"},
        {"hard", R"("minDifficulty": 0.5, "road": [{"straight": 10}])"},
        {"harder", R"("minDifficulty": 0.75, "road": [{"straight": 10}])"},
    };
    // A weight for each room above.
    const auto breachesOf = [&](std::vector<int> weights) {
        LevelRoomSOCollection collection;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            collection.levelRoomSOListWeighted.emplace_back(
                std::make_shared<LevelRoomSO>(Read(rooms[i].second)), weights[i], 1);
            // The messages name rooms by their entry, so the name has to be set before the check.
            collection.levelRoomSOListWeighted.back().name = rooms[i].first;
        }
        return RoomRules::CheckBalance(collection);
    };
    // Right turns outweigh left ones by 90 * 3 + 90 * 2 = 450 degrees to 90. The rooms that lean
    // the wrong way are listed with the heaviest first, and the left corner is not blamed.
    EXPECT_THAT(breachesOf({10, 1, 3, 2, 0}),
                ElementsAre(EndsWith("these lean right most: right (90 degrees, weight 3), "
                                     "bend (90 degrees, weight 2)")));
    // Left and right cancel at 90 degrees each, which leaves the climb of 0.25 * 2 = 0.5 tiles as
    // the single breach.
    EXPECT_THAT(breachesOf({10, 1, 1, 0, 2}),
                ElementsAre(EndsWith("these lean up most: climb (0.25 tiles, weight 2)")));
    // The straight, which has no minimum difficulty, holds 2 of the total weight of 6. The other
    // two are named by weight, so "harder" comes before "hard" although it was added after it.
    EXPECT_THAT(
        breachesOf({2, 0, 0, 0, 0, 1, 3}),
        ElementsAre(EndsWith("the heaviest of the others: harder (minimum difficulty 0.75, weight 3), "
                             "hard (minimum difficulty 0.5, weight 1)")));
}

}  // namespace
}  // namespace vantoro
