/*
 * Checks the reader and writer of room texts. The first tests read small rooms and compare
 * positions worked out by hand with the tiles, connect points and route that come out. Others
 * write a room and read it back, or edit the text in place. The last ones feed in bad text, first
 * chosen by hand and then damaged at random, where the reader must either throw a FatalError or
 * return a room that holds together.
 */
#include "track/rooms/text/RoomText.h"

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"
#include "engine/math/Random.h"
#include "tests/fuzz/RoomTrial.h"
#include "track/rooms/RoomRules.h"
#include "track/rooms/shapes/RoomRoute.h"

namespace vantoro {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The arguments are converted to float, so an expectation can mix whole numbers and decimals. The
// actual vector is printed in full when the match fails.
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, {float(x), float(y), float(z)}) < 0.002f;
}

LevelRoom Read(const std::string& members) { return RoomText::Read("{" + members + "}", "test.json"); }

// Erasing keeps the remaining tiles in the order in which the reader laid them, which the tests
// that index the result depend on.
std::vector<TrackTile> TilesOf(const LevelRoom& room, TrackTileType type) {
    std::vector<TrackTile> tiles = room.tiles;
    std::erase_if(tiles, [&](const TrackTile& tile) { return tile.tileType != type; });
    return tiles;
}

TEST(RoomText, LaysPiecesEndToEndAndFindsTheRouteAgain) {
    const LevelRoom room = Read(R"("road": [{"straight": 2}, {"tile": "LargeCorner05Ramp", "turn": "left"},
        {"tile": "UsualTriangle"}, {"gap": 1, "drop": 0.25}, {"straight": 1.5}])");
    // The road starts along +z and the left corner turns it to -x, a heading of 270 degrees. Of
    // the 0.75 it descends, 0.25 is the drop at the gap and 0.5 comes from the pieces before it.
    EXPECT_THAT(room.connectPoints[1].position, IsNear(-8, -0.75, 6));
    EXPECT_NEAR(room.connectPoints[1].rotation.y, 270, 0.01);

    const Route route = RouteOf(room), back = route.Reversed();
    EXPECT_THAT(route.frames.back().position, IsNear(-8, -0.75, 6));
    EXPECT_THAT(back.frames.front().Forward(), IsNear(1, 0, 0));
    EXPECT_NEAR(back.frames.front().halfWidth, 0.25, 0.001);
    // Distances count back from the exit: the last straight covers 0 to 1.5 and the gap 1.5 to
    // 2.5, so 2 is in the air and 2.6 is on the road again. The reversed route has to agree at the
    // same distances from its own start.
    for (auto [fromExit, onRoad] : {std::pair{1.4f, true}, {2.f, false}, {2.6f, true}}) {
        EXPECT_EQ(route.At(route.Length() - fromExit).onRoad, onRoad) << fromExit;
        EXPECT_EQ(back.At(fromExit).onRoad, onRoad) << fromExit;
    }
}

TEST(RoomText, PutsPropsAlongAndAcrossTheRoad) {
    const auto cubes = TilesOf(Read(R"("road": [{"tile": "MediumCorner"}, {"straight": 3, "with": [
        {"put": "Cube", "at": 0.5, "every": 2, "across": [0.3, 0.1], "up": 0.2, "mirror": true}]}])"),
                               TrackTileType::Cube);
    ASSERT_EQ(cubes.size(), 4u);
    // The corner ends at (2.5, 0, 2.5) heading along +x, so the right side of the road is -z. The
    // prop at 0.5 lands on x = 3 and z = 2.5 - 0.3, and its mirror image on 2.5 + 0.3. The next is
    // 2 further on and takes the second value of "across", giving x = 5 and z = 2.4.
    EXPECT_THAT(cubes[0].position, IsNear(3, 0.2, 2.2));
    EXPECT_THAT(cubes[1].position, IsNear(3, 0.2, 2.8));
    EXPECT_THAT(cubes[2].position, IsNear(5, 0.2, 2.4));
}

TEST(RoomText, GivesAMovingPropsPartsOnePivot) {
    const LevelRoom room =
        Read(R"("road": [{"tile": "MediumCorner"}, {"straight": 2, "with": [{"put": "pendulum",
        "at": 1, "size": 2, "motion": {"spin": [0, 0, 30], "pivot": [0, 0.9, 0], "swing": 1.5}}]}])");
    for (TrackTileType part : {TrackTileType::Sphere, TrackTileType::ColumnSquare1x1x10}) {
        const TrackTile tile = TilesOf(room, part).at(0);
        const TileRotateAroundPivot& swing = tile.tileRotateAroundPivot;
        // Each part stores the pivot relative to itself, so it is turned by the part's rotation
        // and added to its position. Both parts must arrive at one point: 1 along the straight,
        // and 0.9 * 2 = 1.8 up because the size scales the pivot too.
        EXPECT_THAT(tile.position + Quat::Euler(tile.rotation) * swing.PivotPoint, IsNear(3.5, 1.8, 2.5));
        EXPECT_EQ(swing.RotMode, RotateMode::LimitedLooping);
        // Circling a pivot leaves a tile's orientation alone, so each part also needs the same
        // motion about itself to swing like one rigid body.
        EXPECT_EQ(TileMotion(swing), TileMotion(tile.tileRotateSelf));
    }
}

TEST(RoomText, WritesWhatReadsBackTheSame) {
    LevelRoom room = RoomText::Load("rooms/pendulums.json");
    // A tiny value, a negative one and a fraction without an exact decimal form test that the
    // writer keeps enough digits.
    room.diamonds = {{1e-7f, -2.5f, 1 / 3.f}};
    room.tiles[0].OverrideSphereBounds = {{1, 2, 3, 4}};
    // True and false are both set explicitly, on different tiles, so that neither can be lost as a
    // default.
    room.tiles[1].collidersAlwaysDisabled = true;
    room.tiles.back().collidersAlwaysDisabled = false;

    const LevelRoom again = RoomText::Read(RoomText::Write(room), "written");
    EXPECT_EQ(again.tiles, room.tiles);
    EXPECT_EQ(again.connectPoints, room.connectPoints);
    EXPECT_EQ(again.diamonds, room.diamonds);
    EXPECT_EQ(again.minDifficulty, room.minDifficulty);
    EXPECT_EQ(again.isSymmetrical, room.isSymmetrical);
}

TEST(RoomText, ChangesTheDiamondsAndNothingElse) {
    // The comment holds a member name, an open bracket and a closing brace, and another brace is
    // commented out near the end. An edit that searched the text without skipping comments would
    // go to the wrong place.
    const std::string start = "{\n// No \"diamonds\": [ yet }\n\"road\": [{\"straight\": 1}]";
    const std::string once = RoomText::WithDiamonds(start + " // }\n}\n", {{1, 2, 3}, {4, 5, 6}});
    // The first call has to add the member and the second to replace it. Appending again would
    // leave three diamonds or the member twice.
    const std::string twice = RoomText::WithDiamonds(once, {{7, 8, 9}});
    EXPECT_EQ(RoomText::Read(once, "once").diamonds.size(), 2u);
    EXPECT_EQ(RoomText::Read(twice, "twice").diamonds, (std::vector<Vec3>{{7, 8, 9}}));
    EXPECT_TRUE(twice.starts_with(start));
}

TEST(RoomText, RefusesBadRoomsNamingTheFileAndTheField) {
    const std::string point = R"({"position": [0, 0, 0], "rotation": [0, 0, 0]})";
    const std::string ends = R"("connectPoints": [)" + point + "," + point + "]";
    // The second value is the path that the message must contain, down to the index in the list.
    // The scale of 1e39 is valid as text but exceeds the largest float, about 3.4e38, and "every":
    // 0 would repeat a prop without ever moving on.
    const std::pair<std::string, const char*> cases[] = {
        {ends, "tiles"},
        {R"("tiles": [], )" + ends, "tiles"},
        {R"("road": [])", "road"},
        {R"("tiles": [{"tile": "Cube"}], "connectPoints": [)" + point + "]", "connectPoints"},
        {R"("tiles": [{"tile": "Banana"}], )" + ends, "tiles[0].tile"},
        {R"("tiles": [{"tile": "Cube", "scale": [1, 1e39, 1]}], )" + ends, "tiles[0].scale"},
        {R"("road": [{"tile": "Cube"}])", "road[0].tile"},
        {R"("road": [{"tile": "Ramp", "turn": "left"}])", "road[0].turn"},
        {R"("road": [{"tile": "UsualTriangle", "count": 9}])", "road[0]"},
        {R"("road": [{"straight": 1, "width": 2}])", "road[0].width"},
        {R"("road": [{"straight": 1}], "scenery": [{"put": "lamp", "every": 0}])", "scenery[0].every"},
        {R"("road": [{"straight": 1}], "scenery": [{"put": "lamp", "up": []}])", "scenery[0].up"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Read(bad.first); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("test.json"), HasSubstr(bad.second))))
            << bad.first;
}

/// Swaps a number for an awkward value, or mangles a stretch of the text.
std::string Damaged(std::string text, Random& random) {
    constexpr const char* kAwkward[] = {"0", "-1", "999", "3e38", "1e-40", "null", "[]", "{}", "\"Ramp\""};
    // The upper bound of Range is exclusive, so this is an existing character, and the 9 further
    // down matches the nine awkward values.
    const std::size_t at = random.Range(0, static_cast<int>(text.size()));
    const std::size_t number = text.find_first_of("0123456789", at);
    // Without a digit from here on, and otherwise one time in five, up to 19 characters are
    // overwritten with up to 19 taken from halfway to this point. Both lengths are cut off at the
    // end of the text.
    if (number == text.npos || random.Value() < 0.2f)
        return text.replace(at, random.Range(0, 20), text.substr(at / 2, random.Range(0, 20)));
    return text.replace(number, text.find_first_not_of("0123456789.", number) - number,
                        kAwkward[random.Range(0, 9)]);
}

TEST(RoomText, DamagedTextIsRefusedOrGivesASoundRoom) {
    std::vector<std::string> texts{RoomText::Write(RoomText::Load("rooms/turnstiles.json"))};
    for (const char* name : {"windmills", "needle", "trapped-fork"})
        texts.push_back(RoomText::WithDiamonds(Assets::Read(std::string("rooms/") + name + ".json"), {}));
    // The fixed seed makes the same damage come back on the next run, so a failure can be
    // repeated.
    Random random(1);
    int accepted = 0;
    for (int round = 0; round < 1000; ++round) {
        const std::string text = Damaged(texts[round % texts.size()], random);
        LevelRoom room;
        try {
            room = RoomText::Read(text, "damaged");
        } catch (const FatalError&) {
            continue;
        }
        ++accepted;
        // The breaches are ignored here, since a damaged room may well break rules. The check just
        // has to cope with whatever the reader accepted.
        RoomRules::Check(room, "damaged");
        ASSERT_STREQ(RoomTrial::BrokenPromise(text, room), nullptr) << text;
    }
    // A reader that refused everything would otherwise pass without a single room being examined.
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace vantoro
