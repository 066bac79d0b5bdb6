/*
 * Drives an endless track and checks that rooms, their tiles and what belongs to them come and go
 * together. Tests either drive until the oldest room drops out or call
 * RemoveMostPastInstantiatedRoom themselves. With the rooms made here, a start lists ten rooms,
 * five of them instantiated. A drop removes the oldest and brings in the next prepared one, if
 * there is one, and with four or fewer left in the list a batch of ten is tried. The counts of
 * rooms, markers and errors follow from that.
 */
#include <gmock/gmock.h>

#include "core/Toast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "tests/drive/run/Allocations.h"
#include "tests/track/TrackFixture.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerVisualizeBounds.h"

namespace vantoro {
namespace {

class Streaming : public TrackFixture {
protected:
    /// Ten tiles, with a diamond place in the vehicle's way and a cube that circles a pivot beside the road.
    static LevelRoom Furnished() {
        LevelRoom room = Straight(10);
        room.diamonds = {{0, 0.1f, 5}};
        // The pivot is one tile above the cube, at {3, 1, 5} in the room's coordinates, and the
        // cube stays one tile away from it.
        room.tiles.push_back({.tileType = TrackTileType::Cube,
                              .position = {3, 0, 5},
                              .tileRotateAroundPivot = {{RotateMode::FullLooping, {0, 0, 90}}, kUp}});
        return room;
    }

    static int OldestRoom() { return Level().LevelRoomsAdded.front().RoomIndex; }
    // Near 1 for a tile that has just come; it falls as the tile grows.
    static float Shrunk(const TrackTileTypeComponent* tile) {
        return tile->rendererArray[0]->block.GetFloat("_InstanceScaleInv");
    }
};

TEST_F(Streaming, EachRoomLeftBehindBringsOneThatGrowsIn) {
    StartEndless(Furnished());
    const int first = OldestRoom();
    EXPECT_EQ(Level().NumberOfRoomsPreparedInAdvance(), 5);
    EXPECT_EQ(Live(TrackTileType::Diamond).size(), 3u);

    ASSERT_TRUE(RunUntil([&] { return OldestRoom() == first + 1; }, 40));
    EXPECT_NEAR(TilesDriven(), 29.6, 0.5);
    EXPECT_GT(Shrunk(Live(TrackTileType::UsualTile).back()), 0.95);
    RunSeconds(1.5f);
    EXPECT_NEAR(Shrunk(Live(TrackTileType::UsualTile).back()), 0.5, 0.02);

    ASSERT_TRUE(RunUntil([&] { return OldestRoom() == first + 6; }, 60));
    // Ten rooms less six leave four, which brings a batch of ten: 14 rooms, of which 5 are
    // instantiated and 9 wait.
    EXPECT_EQ(Level().InstantiatedRooms().size(), 5u);
    EXPECT_EQ(Level().NumberOfRoomsPreparedInAdvance(), 9);
    EXPECT_EQ(Level().tileRotateAroundPivotList.size(), 5u);
    EXPECT_EQ(Game().diamondsCollected, 6)
        << "one in each room from the third on, though the objects are reused";
}

TEST_F(Streaming, FarTilesAreSwitchedOffAndDiamondsGrowAsTheyNear) {
    StartEndless(Furnished());
    ASSERT_TRUE(DriveTo(1));
    const auto road = Live(TrackTileType::UsualTile);
    EXPECT_FALSE(road[9]->collidersDisabled);
    EXPECT_TRUE(road[14]->collidersDisabled && road[14]->GetObject().ActiveInScene());
    EXPECT_FALSE(road[35]->GetObject().ActiveInScene());

    const SceneObject& diamond = Live(TrackTileType::Diamond).front()->GetObject();
    const float whole =
        Game().difficultyCurvesSO.DifficultyAvoidRadiusNearCurve.Evaluate(0) / Level().TileSize;
    for (const auto& [away, scale] : {std::pair{3.f, 0.f}, {2.075f, 0.5f}, {1.2f, 1.f}}) {
        // The first diamond is 25 tiles along: two rooms of ten without one, then five tiles. The
        // avoid radius is taken off as well, so at 2.075 tiles short of that radius the diamond
        // has half its size.
        ASSERT_TRUE(DriveTo(25 - whole - away));
        EXPECT_NEAR(diamond.Child(0).transform.LocalScale().x, scale, 0.03);
    }
    ASSERT_TRUE(DriveTo(26));
    EXPECT_FALSE(diamond.ActiveInScene());
}

TEST_F(Streaming, ShiftingTheOriginMovesRoomsTilesAndPivotsTogether) {
    StartEndless(Furnished());
    ASSERT_TRUE(DriveTo(3));
    Scenes::ShiftOrigin({700, -300, -2000});
    // Anything left at its old coordinates would break the road ahead of the vehicle or part the
    // cubes from their pivots.
    EXPECT_EQ(Outcome(35), "running");

    const Transform& cube = Live(TrackTileType::Cube).back()->GetTransform();
    const Vec3 pivot = Level().InstantiatedRooms().back().TransformMatrix.Point({3, 1, 5});
    EXPECT_NEAR(Distance(cube.Position(), pivot), Level().TileSize, 0.1);
    for (const auto& runner : Level().tileRotateAroundPivotList)
        EXPECT_NEAR(Distance(runner.transform->transform.Position(), runner.PivotPointWorldPos),
                    Level().TileSize, 0.5);
    EXPECT_NEAR(Live(TrackTileType::UsualTile).back()->GetTransform().Position().x,
                Level().VehiclePosition().x, 1);
}

// Moved in physics steps, as the vehicle is, a tile is drawn between its steps as the vehicle is.
TEST_F(Streaming, AMovingTileIsDrawnOnTheMoveInEveryFrame) {
    framesPerSecond = 144;
    StartEndless(Furnished());
    ASSERT_TRUE(DriveTo(1));
    const Transform& cube = Live(TrackTileType::Cube).front()->GetTransform();
    // A quarter of the way round a second, a tile from its pivot.
    const float perFrame = 2 * kPi * Level().TileSize / 4 / framesPerSecond;
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = cube.Position();
        RunFrames();
        // A cube moved in steps alone would stand still in one frame and jump in another; 5 % on
        // each frame rules out both.
        EXPECT_NEAR(Distance(cube.Position(), before), perFrame, perFrame * 0.05f) << frame;
    }
}

TEST_F(Streaming, RealRoomsComeAndGoWithoutAllocating) {
    Launch();
    Game().difficulty = 1;
    for (int room = 0; room < 500; ++room) {
        RunFrames();
        // The count covers the drop alone; the frames and the scale update lie outside it.
        const auto before = AllocationCount();
        Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
        ASSERT_EQ(AllocationCount() - before, 0) << "room " << room;
        Level().levelControllerMaterials->TileInstancePropScaleUpdate(4);
    }
}

TEST_F(Streaming, AFailedBatchTellsThePlayerAndIsTriedAgainAtTheNextDrop) {
    LevelRoom room = Straight(10);
    StartEndless(room);
    float& least =
        Level().possibleLevRoomSOCollection.levelRoomSOListWeighted[0].levelRoomSO->levelRoom.minDifficulty;
    // A reference into the collection in use, so the next batch sees the change. At 1 it is above
    // the run's difficulty, no room can be chosen and the batch fails.
    least = 1;
    for (int drop = 0; drop < 6; ++drop) Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
    EXPECT_EQ(Toast::Message(), "Failed to generate track");
    // The sixth drop is the first to leave four rooms, so it alone tries a batch and reports an
    // error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not add sequence"));
    EXPECT_EQ(Level().LevelRoomsAdded.size(), 4u);

    least = 0;
    Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
    EXPECT_EQ(Level().NumberOfRoomsPreparedInAdvance(), 9);
}

TEST_F(Streaming, EvenTheLastRoomBringsTheNextOneAtItsEnd) {
    StartEndless(Straight(10));
    float& least =
        Level().possibleLevRoomSOCollection.levelRoomSOListWeighted[0].levelRoomSO->levelRoom.minDifficulty;
    least = 1;
    for (int drop = 0; drop < 9; ++drop) Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
    ASSERT_EQ(Level().LevelRoomsAdded.size(), 1u);
    // Drops six to nine leave 4, 3, 2 and 1 rooms, and each fails to add a batch.
    EXPECT_EQ(TakeErrors().size(), 4u);
    // Copied, since the next drop takes this room out of the list.
    const LevelRoomAdded last = Level().LevelRoomsAdded.back();

    least = 0;
    Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
    ASSERT_EQ(Level().InstantiatedRooms().size(), 1u);
    EXPECT_EQ(Level().NumberOfRoomsPreparedInAdvance(), 9);
    EXPECT_EQ(Level().tileRoomTracking->RoomAmount, 1);
    EXPECT_EQ(Tiles().Size(), 10);
    const LevelRoomAdded& next = Level().InstantiatedRooms().front();
    EXPECT_EQ(next.RoomIndex, last.RoomIndex + 1);
    EXPECT_LT(Distance(next.prevRoomConnectPointPosRot.position, last.nextRoomConnectPointPosRot.position),
              0.01);

    // Nine rooms are still prepared, so the next drop needs no batch and does not mind that none
    // could be chosen.
    least = 1;
    Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
    EXPECT_EQ(Level().InstantiatedRooms().front().RoomIndex, last.RoomIndex + 2);
}

TEST_F(Streaming, DiamondsAreAShareOfThePlacesAndKeepApart) {
    LevelRoom room = Straight(10);
    room.diamonds.assign(10, {0, 0.1f, 5});
    StartEndless(room);
    Level().DiamondPercentOnDifficultyCurve = Curve::Linear({{0, 0}, {1, 50}});
    // The curve gives 0, 25 and 50 percent of ten places: 0 still makes one diamond, 2.5 is cut to
    // 2, and 50 makes 5.
    for (const auto& [difficulty, wanted] : {std::pair{0.f, 1}, {0.5f, 2}, {1.f, 5}})
        EXPECT_EQ(Level().DiamondsWanted(room, difficulty), wanted);
    Game().difficulty = 1;
    Level().RegenerateLevel(GameMode::Infinity);
    // All ten places coincide, so the three rooms that have diamonds hold one each, though five
    // are wanted.
    EXPECT_EQ(Live(TrackTileType::Diamond).size(), 3u);
}

TEST_F(Streaming, BoundsMarkersComeAndGoWithTheirRoom) {
    StartEndless(Straight(10));
    LevelControllerVisualizeBounds& markers = *Level().levelControllerVisualizeBounds;
    markers.VisualizeRoomBounds = markers.VisualizeRoomNextConnectPointBounds = true;
    // Markers are made along with the rooms, so the flags need a new level to take effect.
    Level().RegenerateLevel(GameMode::Infinity);
    const auto oldest = markers.visualBoundsMultiValueDictionary.at(OldestRoom());
    ASSERT_EQ(oldest.size(), 2u);
    // The sphere's diameter is ten tiles of 20, and the exit lies as far from the start.
    EXPECT_EQ(oldest[0]->transform.Scale(), kOne * 200);
    EXPECT_LT(Distance(oldest[1]->transform.Position(), kForward * 200), 0.01);

    Level().tileRoomTracking->RemoveMostPastInstantiatedRoom();
    RunFrames();
    EXPECT_FALSE(oldest[0] || oldest[1]);
    // Prepared rooms have markers too: ten rooms less the one dropped.
    EXPECT_EQ(markers.visualBoundsMultiValueDictionary.size(), 9u);
}

TEST_F(Streaming, RefusesWhatItDoesNotHave) {
    using testing::ThrowsMessage;
    Launch();
    // ThrowsMessage compares plain text with the whole message, so the numbers in it are checked
    // as well.
    EXPECT_THAT([] { Level().GetLevelRoomSOCOllectionForChapter(1); },
                ThrowsMessage<NotImplementedError>("chapterIndex: 1"));
    EXPECT_THAT([] { Level().GetChapterLevelGuid(1, 0); }, ThrowsMessage<NotImplementedError>("chapter:1"));
    EXPECT_THAT([] { Level().InstantiatePreparedRooms(0, false, 0); },
                ThrowsMessage<std::out_of_range>("number: 0"));
    EXPECT_THAT([] { Level().AddRoomWithObjectPool({}, false, false); },
                ThrowsMessage<std::exception>("room or tiles == null"));
}

}  // namespace
}  // namespace vantoro
