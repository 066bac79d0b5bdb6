/*
 * Calls the room tool directly on small rooms, without the editor's windows. Show turns a room
 * into scene objects, a method of the tool works on those objects, and Built turns them back into
 * a room for comparison. The tool keeps its settings and collections between calls, so a test sets
 * what it relies on before the call.
 */
#include <gmock/gmock.h>

#include "editor/DiamondSifting.h"
#include "editor/ToolScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/track/Rooms.h"
#include "track/LevelController.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using testing::ElementsAre;

class RoomTool : public EngineFixture {
protected:
    // The old objects go first, because the tool reads back whatever hangs below it and would mix
    // two rooms.
    void Show(const LevelRoom& room) {
        tool.DestroyAllChildrenObjects();
        tool.levelRoomSO = Entry(room).levelRoomSO;
        tool.InstantiateObjectsFromRoomAsset();
    }

    // Reads the objects in the scene and not the stored asset, so it shows changes that have not
    // been written to the asset.
    LevelRoom Built() const { return tool.GetAllChildrenTiles(); }

    LevelRoomManager& tool = *LoadToolScene().levelRoomManager;
    // Initialised from tool, so it has to stay declared after it.
    SceneObject& root = tool.GetObject();
};

TEST_F(RoomTool, StoresNestedTilesAtTheirWorldPoseAndDropsIdleMotions) {
    LevelRoom room = Straight(2);
    room.tiles[0].rotation.y = 90;
    // A mode without a speed moves nothing, so storing is expected to reset it to None.
    room.tiles[0].tileRotateSelf.RotMode = RotateMode::FullLooping;
    room.tiles[1].tileMaterial = TrackTileMaterial::DecorativeAvoidFracture;
    room.tiles[1].tileRotateSelf = {{RotateMode::FullLooping, kUp}};
    room.tiles[1].tileRotateAroundPivot = {{RotateMode::FullLooping, kUp}, kRight};
    Show(room);
    // The name carries marks for the motions and the decorative material.
    EXPECT_EQ(root.Child(1).name, "UsualTile-RP-RS-DEC");
    // The child keeps its local pose, (0, 0, 1.5), under a parent at (0, 0, 0.5) turned by 90
    // degrees. The turn makes that (1.5, 0, 0), and adding the parent's position gives the (1.5,
    // 0, 0.5) expected below.
    root.Child(1).SetParent(&root.Child(0));
    tool.ProcessChildObjectsToRoomAsset();

    const LevelRoom& stored = tool.levelRoomSO->levelRoom;
    EXPECT_EQ(stored.tiles.at(0).tileRotateSelf.RotMode, RotateMode::None);
    EXPECT_LT(Distance(stored.tiles.at(1).position, {1.5f, 0, 0.5f}), 1e-4);
    EXPECT_NEAR(stored.tiles[1].rotation.y, 90, 0.01);
    EXPECT_EQ(stored.tiles[1].tileRotateAroundPivot, room.tiles[1].tileRotateAroundPivot);
}

TEST_F(RoomTool, FindsDiamondPlacesOnlyOnFreeStillRoad) {
    // Of the four tiles the second is decorative, the third spins and the fourth lies under a wide
    // slab. That leaves the first, with its centre at z = 0.5, which is why the places must lie
    // within 0.45 of it.
    LevelRoom room = Straight(4);
    room.tiles[1].tileMaterial = TrackTileMaterial::DecorativeAvoidFracture;
    room.tiles[2].tileRotateSelf = {{RotateMode::FullLooping, kUp}};
    room.tiles.push_back({.tileType = TrackTileType::Cube,
                          .position = {0, 0, 3.5f},
                          .scale = {2, 0.12f, 2},
                          .tileMaterial = TrackTileMaterial::DecorativeAvoidFracture});
    Show(room);
    tool.CalcDiamondPossiblePlaces();

    ASSERT_GT(Built().diamonds.size(), 8u);
    for (const Vec3 place : Built().diamonds) {
        EXPECT_NEAR(place.x, 0, 0.45);
        EXPECT_NEAR(place.y, 0.1, 1e-3);
        EXPECT_NEAR(place.z, 0.5, 0.45);
    }
    // A grid without a cell size is refused with an exception.
    tool.diamondGrid.cellSize = 0;
    EXPECT_THROW(tool.CalcDiamondPossiblePlaces(), std::invalid_argument);
}

TEST_F(RoomTool, DropsDiamondsOnAndInLineWithAnObstacle) {
    LevelRoom room = Straight(6);
    // The obstacle stands at x = 0.25, z = 4. The diamonds at z = 3 and z = 5 are in line with it
    // and too near, and the one at y = 0.4 sits on it. The one at z = 1 is far enough ahead and
    // the one at x = -0.25 is beside it, so those two stay.
    room.tiles.push_back({.tileType = TrackTileType::Cube, .position = {0.25f, 0, 4}, .scale = kOne * 0.3f});
    room.diamonds = {
        {0.25f, 0.1f, 1}, {0.25f, 0.1f, 3}, {0.25f, 0.4f, 4}, {-0.25f, 0.1f, 4}, {0.25f, 0.1f, 5}};
    Show(room);
    DestroyUnreachableDiamonds(tool);
    EXPECT_THAT(Built().diamonds, ElementsAre(room.diamonds[0], room.diamonds[3]));
}

TEST_F(RoomTool, TheSameSeedPicksTheSameShareOfWellSpacedDiamonds) {
    LevelRoom room = Straight(7);
    for (const TrackTile& tile : room.tiles) room.diamonds.push_back(tile.position);
    tool.useDiamondPercentToChoose = true;
    tool.diamondPercentToChoose = 0.5f;
    // Shows the room afresh, so a second pick starts from all seven diamonds and not from the
    // first pick's remainder.
    const auto pick = [&] {
        Show(room);
        tool.ChooseRandomDiamonds();
        return Built().diamonds;
    };
    const std::vector<Vec3> first = pick();
    // Half of seven is 3.5, which is rounded down.
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(pick(), first);
    EXPECT_TRUE(Logged("Choose either percent or number of diamonds"));

    // Spheres this large overlap along the whole road, so after the first diamond no other fits.
    tool.diamondSphereScaleMultiplierToCheckOverlap = 100;
    EXPECT_EQ(pick().size(), 1u);
}

TEST_F(RoomTool, EdgePlacesLieAlongTheRimButNotAlongSeams) {
    Show(Straight(3));
    tool.CalcEdgePossiblePlaces();

    EXPECT_THAT(tool.edgesArray.size(), testing::AllOf(testing::Gt(15u), testing::Lt(35u)));
    // The road spans x from -0.5 to 0.5 and z from 0 to 3. A place passes near a side or within
    // 0.1 of an end; one in the middle of the seam at z = 1 has x = 0 and |1 - 1.5| = 0.5, and
    // fails.
    for (const Vec3 place : tool.edgesArray)
        EXPECT_TRUE(std::abs(place.x) > 0.38 || std::abs(place.z - 1.5f) > 1.4) << place.x << ", " << place.z;
}

TEST_F(RoomTool, APreviewMarksOnlyTheOpenEndsOfItsChain) {
    LevelRoom both = Straight(2);
    both.isSymmetrical = true;
    // With this one room in the collections and no initial rooms, the length of the chain is
    // known: 12 is six rooms of two tiles. Joints between rooms must leave no connect points
    // behind.
    tool.levelRoomSOCollections = {{{Entry(both)}}};
    tool.levelRoomSOCollectionsInitial.clear();
    tool.levelRoomSOCollectionsFinal = tool.levelRoomSOCollections;
    for (int round = 0; round < 8; ++round) {  // So that the end rooms come both ways round.
        tool.DestroyAllChildrenObjects();
        tool.GenerateAndInstantiateProcedural();
        ASSERT_EQ(Built().connectPoints.size(), 2u);
        EXPECT_NEAR(Built().connectPoints[0].position.z, 0, 1e-3);
        EXPECT_NEAR(Built().connectPoints[1].position.z, 12, 1e-3);
    }
}

TEST_F(RoomTool, ScatteredSceneryCanBeClearedAgain) {
    LevelRoom scenery = Straight(1);
    scenery.tiles[0].tileMaterial = TrackTileMaterial::DecorativeAvoidFracture;
    tool.levelRoomSOCollectionsDecorative = {{{Entry(scenery)}}};
    tool.decorative = {
        .roomsToAddMax = 3, .minDisperseNormalized = {2, 0, 0}, .maxDisperseNormalized = {9, 0, 0}};
    Show(Straight(5));
    tool.GenerateAndInstantiateDecorative();
    // The five road tiles and three scenery rooms of one tile each. The scenery adds no connect
    // points, so the road keeps its two ends.
    EXPECT_EQ(Built().tiles.size(), 8u);
    EXPECT_EQ(Built().connectPoints.size(), 2u);
    // Goes by the DEC mark in the objects' names, so the plain road tiles stay.
    tool.DestroyAllChildrenObjectsWithDECname();
    EXPECT_EQ(Built().tiles.size(), 5u);
}

TEST_F(RoomTool, BrowsingGoesRoundTheCollection) {
    tool.levelRoomSOCollectionToTraverse = {{Entry(Straight(1)), Entry(Straight(2))}};
    // The first step already moves on to the second room, and the step after the last room returns
    // to the first.
    for (const std::size_t tiles : {2, 1, 2}) {
        tool.DestrAndInstantiateObjectsFromNextCollectionSO();
        EXPECT_EQ(Built().tiles.size(), tiles);
    }
}

}  // namespace
}  // namespace vantoro
