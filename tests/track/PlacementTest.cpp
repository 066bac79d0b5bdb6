/*
 * Checks how rooms are joined into a track: setting one room on an exit, finding overlaps,
 * choosing rooms in batches and scattering scenery beside the road. Place sets down a single room
 * by hand, while the generator appends to the fixture's list, so a later call in a test goes on
 * from what an earlier one laid. Expected positions follow from Straight, whose tiles are one unit
 * long before scaling. The last test lays long tracks from the game's own room collection instead.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "tests/track/Rooms.h"
#include "track/placement/RoomPlacement.h"
#include "track/placement/SpacedPoints.h"
#include "track/placement/TrackGenerator.h"
#include "track/rooms/shapes/TileShape.h"
#include "track/rooms/text/RoomCollections.h"

namespace vantoro {
namespace {

using RoomPlacement::CalcPrevAndNextRoomConnectPointPosRot;
using testing::ElementsAre;

/// A straight whose exit turns by this many degrees to the right.
LevelRoom Turning(int tiles, float degrees) {
    LevelRoom room = Straight(tiles);
    room.connectPoints[1].rotation.y = degrees;
    return room;
}

class Placement : public testing::Test {
protected:
    // Seeded before each test, because some of them bound random results, such as how many rooms
    // of a batch come out mirrored.
    Placement() { Random::SupplySeeds(1); }

    LevelRoomAdded Place(const LevelRoom& room, PosRot after = {}, bool mirrored = false, float scale = 1) {
        kept.push_back(Entry(room));
        return CalcPrevAndNextRoomConnectPointPosRot(kept.back().levelRoomSO->levelRoom, mirrored, after,
                                                     scale);
    }

    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const LevelRoomAdded& room : rooms) indices.push_back(room.LevelRoomSOIndex);
        return indices;
    }

    // With a radius of 0.6, tiles one unit apart overlap, so two joined rooms touch as well. It
    // stands before generator, which is constructed from it.
    TileTypeBounds bounds{{TrackTileType::UsualTile, {{0, 0, 0, 0.6f}}}};
    TrackGenerator generator{bounds};
    std::vector<LevelRoomAdded> rooms;
    LevelRoomSOListWeighted kept;
};

TEST_F(Placement, TheEntryLiesOnThePreviousExitEitherWayRound) {
    LevelRoom bend = Straight(3);
    bend.connectPoints[1] = {{1, 0, 3}, {0, 90, 0}};
    const PosRot after{Quat::Euler({0, 90, 0}), {10, 5, 0}};
    struct Case {
        bool mirrored;
        Vec3 exit, heading;
    };
    // At scale 2 the exit lies 2 to the right and 6 ahead; the quarter turn of `after` makes that
    // 6 along x and -2 along z, hence {16, 5, -2}. Mirrored, the room is driven from its exit back
    // to its entry, which then lies 6 to the left and 2 ahead: {12, 5, 6}.
    for (const auto& [mirrored, exit, heading] :
         {Case{false, {16, 5, -2}, -kForward}, {true, {12, 5, 6}, kForward}}) {
        const LevelRoomAdded room = Place(bend, after, mirrored, 2);
        EXPECT_LT(Distance(room.prevRoomConnectPointPosRot.position, after.position), 1e-4) << mirrored;
        EXPECT_LT(Angle(room.prevRoomConnectPointPosRot.rotation, after.rotation), 0.1) << mirrored;
        EXPECT_LT(Distance(room.nextRoomConnectPointPosRot.position, exit), 1e-4) << mirrored;
        EXPECT_LT(Angle(room.nextRoomConnectPointPosRot.rotation * kForward, heading), 0.1) << mirrored;
        EXPECT_FLOAT_EQ(room.bSphere.radius, 3);
    }
}

TEST_F(Placement, TileSpheresFollowBothScalesAndAnOverrideReplacesThem) {
    const LevelRoomAdded room = Place(Straight(1), {}, false, 3);
    TrackTile tile{
        .tileType = TrackTileType::UsualTile, .position = kRight, .scale = {1, 2, 1}, .rotation = {90, 0, 0}};
    SphereList spheres;
    LevelControllerBounds::GetBoundingSpheresForTile(tile, room, spheres, bounds);
    // The longest axis of the tile's scale counts: 0.6 * 2 * 3.
    EXPECT_FLOAT_EQ(spheres.at(0).radius, 3.6f);

    tile.OverrideSphereBounds = {{0, 1, 0, 1}};
    LevelControllerBounds::GetBoundingSpheresForTile(tile, room, spheres, bounds);
    // The list holds the override alone, without the sphere of the earlier call. Its centre, one
    // up, is stretched to 2, turned about x to point forward, moved 1 to the right with the tile
    // and then scaled by 3, which gives {3, 0, 6}.
    ASSERT_EQ(spheres.size(), 1u);
    EXPECT_LT(Distance(spheres[0].center, {3, 0, 6}), 1e-4);
}

TEST_F(Placement, OnlyTheJointWithTheLastRoomMayTouch) {
    RoomOverlap overlap(bounds);
    const LevelRoomAdded first = Place(Straight(6)), far = Place(Straight(6), {{}, kRight * 50});
    const LevelRoomAdded onward = Place(Straight(6), first.nextRoomConnectPointPosRot);
    const LevelRoomAdded back = Place(Straight(6), {Quat::Euler({0, 180, 0}), kForward * 6});

    EXPECT_FALSE(overlap.CheckRoomIntersection(onward, std::vector{first}, 10, 1));
    EXPECT_TRUE(overlap.CheckRoomIntersection(back, std::vector{first}, 10, 1));
    // With far as the last room, the touch at first's exit no longer counts as the joint and is an
    // overlap. A limit of 1 compares far alone, so the same touch goes unseen.
    EXPECT_TRUE(overlap.CheckRoomIntersection(onward, std::vector{first, far}, 10, 1));
    EXPECT_FALSE(overlap.CheckRoomIntersection(onward, std::vector{first, far}, 1, 1));
}

TEST_F(Placement, ABatchStartsWithAnInitialRoomAndKeepsToTheDifficulty) {
    LevelRoom both = Straight(3), hard = Straight(3);
    both.isSymmetrical = true;
    hard.minDifficulty = 0.6f;
    // The initial list's first entry has weight 0 and is not drawn, which leaves index 1, reported
    // as 10001. At difficulty 0.5 hard drops out, since it needs 0.6.
    WeightedRooms possible({Entry(hard), Entry(both, 1, 2)}), initial({Entry(both, 0), Entry(both)});
    ASSERT_TRUE(generator.PrepareRooms(rooms, {.possible = possible,
                                               .initial = &initial,
                                               .roomsToAddMax = 30,
                                               .difficulty = 0.5f,
                                               .lastRoomIndex = 7}));

    EXPECT_EQ(rooms.front().LevelRoomSOIndex, 10001);
    EXPECT_FALSE(rooms.front().invertSymmetrical);
    EXPECT_EQ(std::ranges::count(Indices(), 1), 29);
    EXPECT_THAT(std::ranges::count(rooms, true, &LevelRoomAdded::invertSymmetrical),
                testing::AllOf(testing::Gt(5), testing::Lt(25)));
    EXPECT_EQ(rooms.back().RoomIndex, 37);
    // One initial room of 3, then 29 rooms of 3 tiles at scale 2.
    EXPECT_NEAR(rooms.back().nextRoomConnectPointPosRot.position.z, 3 + 29 * 6, 1e-2);
}

TEST_F(Placement, ABatchThatCannotBeLaidOrGoneOnFromAddsNothing) {
    WeightedRooms square({Entry(Turning(6, 90))});
    ASSERT_TRUE(generator.PrepareRooms(rooms, {.possible = square, .roomsToAddMax = 2, .endless = false}));
    for (const int count : {1, 5}) {  // The fourth side would run into the first.
        // One more side would fit by itself, but nothing could follow it, so a count of 1 fails
        // just as 5 does. The two sides already laid stay.
        EXPECT_FALSE(generator.PrepareRooms(rooms, {.possible = square, .roomsToAddMax = count}));
        EXPECT_EQ(rooms.size(), 2u);
    }
}

TEST_F(Placement, SequencesAdvanceBeforeUseAndTheTileBudgetLeavesRoomForTheFinalRoom) {
    WeightedRooms three({Entry(Straight(2)), Entry(Straight(2)), Entry(Straight(2))});
    generator.CustomRoomIndexSequence = {2, 0};
    generator.PrepareRooms(rooms, {.possible = three,
                                   .chooseRoomMethod = ChooseRoomMethod::SequentialFromPossible,
                                   .roomsToAddMax = 4});
    generator.PrepareRooms(
        rooms,
        {.possible = three, .chooseRoomMethod = ChooseRoomMethod::SequentialCustom, .roomsToAddMax = 3});
    // Both methods step first and read afterwards: the possible rooms give 1, 2, 0, 1, and the
    // custom sequence {2, 0} begins with its second number, giving 0, 2, 0.
    EXPECT_THAT(Indices(), ElementsAre(1, 2, 0, 1, 0, 2, 0));
    EXPECT_THROW(generator.ChooseRoomIndex(three, static_cast<ChooseRoomMethod>(4)), NotImplementedError);

    WeightedRooms last({Entry(Straight(9))});
    rooms.clear();
    generator.PrepareRooms(rooms,
                           {.possible = three, .final = &last, .roomsToAddMax = 10, .tilesToAddMax = 3});
    // The first room of 2 tiles leaves the budget of 3 unspent and the second takes it to 4. The
    // final room of 9 is added on top of that.
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms.back().levelRoom->tiles.size(), 9u);
}

TEST_F(Placement, SceneryKeepsClearOfTheRoomAndOfItself) {
    rooms = {Place(Straight(10))};
    WeightedRooms scenery({Entry(Straight(1))});
    DecorativeScatter scatter{
        .roomsToAddMax = 12, .minDisperseNormalized = {-2, 0, 0}, .maxDisperseNormalized = {2, 0, 0}};
    generator.AddDecorativeRooms(rooms, scenery, scatter);

    ASSERT_GT(rooms.size(), 5u);
    std::vector<Vec3> apart;
    for (const LevelRoomAdded& room : std::span(rooms).subspan(1)) {
        const Vec3 middle = room.TransformMatrix.Point(kForward / 2);
        // Scenery and road spheres overlap below 0.6 + 0.6 = 1.2, and the scatter reaches 2 to
        // either side, so the middles lie between 1.2 and 2.
        EXPECT_NEAR(std::abs(middle.x), 1.6, 0.401);
        SpacedPoints::TryAdd(apart, middle, 0.6f);
    }
    EXPECT_EQ(apart.size(), rooms.size() - 1);

    scatter.tilesToAddMax = 0;
    EXPECT_THROW(generator.AddDecorativeRooms(rooms, scenery, scatter), std::invalid_argument);
}

// As the game streams them: a batch is prepared when only four rooms are left in the list.
TEST_F(Placement, TenThousandRealRoomsFollowEachOtherAtEveryDifficulty) {
    for (int kind = 0; kind < kTrackTileTypeCount; ++kind)
        bounds[static_cast<TrackTileType>(kind)] = TileShape::Of(static_cast<TrackTileType>(kind)).spheres;
    WeightedRooms possible(RoomCollections::Load(RoomCollections::kPossible).levelRoomSOListWeighted);
    for (const LevelRoomSOWeighted& entry : possible.list)
        LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(entry.levelRoomSO->levelRoom);

    for (const float difficulty : {0.f, 0.5f, 1.f}) {
        for (int batch = 0; batch < 1000; ++batch) {
            ASSERT_TRUE(generator.PrepareRooms(
                rooms,
                {.possible = possible, .roomsToAddMax = 10, .difficulty = difficulty, .tileScale = 20}))
                << "batch " << batch << " at " << difficulty;
            rooms.erase(rooms.begin(), rooms.end() - 4);
            // Brings the oldest room back to the origin, so that coordinates stay small and
            // rounding does not worsen with the distance laid.
            const Vec3 home = -rooms.front().roomPosition;
            for (LevelRoomAdded& room : rooms) room.Shift(home);
        }
        // A room's rotation builds on the exit before it, so small errors would add up over ten
        // thousand joints.
        EXPECT_LT(Angle(rooms.back().nextRoomConnectPointPosRot.rotation * kUp, kUp), 0.5)
            << "the track has tilted";
    }
}

}  // namespace
}  // namespace vantoro
