/*
 * Runs real levels and checks which material a live tile's renderer holds at that moment. One test
 * looks down through a roof and waits for it to turn solid again, the other regenerates a level
 * and inspects a tile that was used before. Where a shared material is expected, its address is
 * compared, so a copy that looks the same does not pass.
 */
#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "tests/track/TrackFixture.h"
#include "track/live/LevelControllerMaterials.h"

namespace vantoro {
namespace {

class TileMaterials : public TrackFixture {
protected:
    static LevelControllerMaterials& Materials() { return *Level().levelControllerMaterials; }
    static const Material& MaterialOf(const TrackTileTypeComponent* tile) {
        return *tile->rendererArray[0]->material;
    }
    static bool IsSeeThrough(const TrackTileTypeComponent* tile) {
        return MaterialOf(tile).renderType == "Transparent";
    }
};

TEST_F(TileMaterials, ATileBetweenCameraAndVehicleClearsForAWhileButNeverTheRoadBelow) {
    LevelRoom room = Straight(20);
    room.tiles.push_back({.tileType = TrackTileType::Cube, .position = {0, 0.5f, 4}, .scale = {1, 0.1f, 2}});
    StartLevel(room);
    const TrackTileTypeComponent* roof = Live(TrackTileType::Cube).front();
    // The update of zero seconds makes the level judge the new camera position without any game
    // time passing.
    const auto lookDown = [&] {
        Game().mainCameraTransform->transform.SetPosition(Level().VehiclePosition() + Vec3{0, 30, -5});
        Level().OnUpdate(0);
        EXPECT_TRUE(std::ranges::none_of(Live(TrackTileType::UsualTile), IsSeeThrough));
    };
    ASSERT_TRUE(DriveTo(4));
    Record().cameraZoom = 0.05f;
    lookDown();
    EXPECT_FALSE(IsSeeThrough(roof)) << "in the first-person view";

    Record().cameraZoom = 0.15f;
    // Recolouring the shared material first shows that the clear roof takes red, green and blue
    // from it and alpha from Transparency.
    Materials().FracturedMaterial->SetColor("_Color", {0.1f, 0.2f, 0.3f, 1});
    lookDown();
    // Looking again at a roof that is already clear must not list it a second time.
    lookDown();
    EXPECT_TRUE(IsSeeThrough(roof));
    EXPECT_EQ(MaterialOf(roof).GetColor("_Color"), (Color{0.1f, 0.2f, 0.3f, Level().Transparency}));
    EXPECT_EQ(Level().transparentTrackTileComponents.size(), 1u);

    RunSeconds(1);
    EXPECT_TRUE(IsSeeThrough(roof));
    RunSeconds(0.2f);
    EXPECT_EQ(&MaterialOf(roof), Materials().FracturedMaterial.get());
}

TEST_F(TileMaterials, AReusedTileThatAsksForNoChangeGetsItsTemplatesMaterial) {
    LevelRoom room = Straight(1);
    room.tiles[0].tileMaterial = TrackTileMaterial::DecorativeGlowingAvoidFracture;
    StartLevel(room);
    const TrackTileTypeComponent* tile = Live(TrackTileType::UsualTile).front();
    EXPECT_EQ(&MaterialOf(tile), Materials().DecorativeGlowingMaterial.get());

    LevelRoom& level =
        Level().trackModeLevRoomSOCollectionChapter1.levelRoomSOListWeighted[0].levelRoomSO->levelRoom;
    level.tiles[0].tileMaterial = TrackTileMaterial::DoNotChange;
    Level().RegenerateLevel(GameMode::Track);
    // A newly made tile would pass the next check as well, so the test means something only if the
    // same component came back.
    ASSERT_EQ(Live(TrackTileType::UsualTile).front(), tile);
    EXPECT_EQ(&MaterialOf(tile), Materials().FracturedMaterial.get());
}

}  // namespace
}  // namespace vantoro
