/*
 * Creates the level controller with its helpers and fills them with templates, materials, room
 * collections and tuning values. CreateTrackObjects sets the order, and it matters: later steps
 * read what earlier ones stored in the controller. Materials come before the tile templates that
 * refer to them, and room collections before the room tool and the pools. The pools come last,
 * because their sizes are worked out from the rooms, the tuning and the tile tracking helper.
 */
#include "scenes/track/TrackObjects.h"

#include <algorithm>

#include "engine/render/resources/Material.h"
#include "engine/render/resources/Shader.h"
#include "scenes/Tuning.h"
#include "scenes/track/MarkerTemplates.h"
#include "scenes/track/TileTemplates.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "track/live/LevelControllerVisualizeBounds.h"
#include "track/pools/TrackTileObjectPoolManager.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

// Copies values from the tuning data into the level and its generator. It runs before the other
// steps, since pool sizes depend on some of them.
void Tune(LevelController& level, const Data& tuning) {
    VANTORO_TUNE(tuning, level, TileSize, DisableEnableTilesCollidersDistance,
                 DisableEnableTilesRenderersDistance, DestroyTilesDistance, SwapDistance, RandomizeSeed,
                 RandomSeed, DiamondPercentOnDifficultyCurve, DiamondScaleMultiplierRelativeToRoomManager,
                 Transparency);
    VANTORO_TUNE(tuning, level.generator, CustomRoomIndexSequence);
    // Read apart from the others because it needs a cast to the enum; without an entry the method
    // with value 0 is used.
    level.chooseRoomMethod = static_cast<ChooseRoomMethod>(tuning.Or("chooseRoomMethod", 0));
}

template <class Helper>
Helper& AddHelper(SceneObject& object, LevelController& level) {
    // The level is assigned after the component is added, so a helper cannot use it in its
    // constructor.
    auto& helper = object.Add<Helper>();
    helper.levelController = level;
    return helper;
}

LevelControllerMaterials& AddMaterials(LevelController& level) {
    auto& materials = AddHelper<LevelControllerMaterials>(level.GetObject(), level);
    materials.SimpleMaterial = Material::Load("tile_simple");
    materials.FracturedMaterial = Material::Load("tile_road");
    materials.FracturedGlowingMaterial = Material::Load("tile_glowing");
    materials.ReflectiveMaterial = Material::Load("tile_reflective");
    materials.FracturedDecorativeMaterial = Material::Load("tile_decorative");
    materials.DecorativeReflectiveMaterial = Material::Load("tile_decorative_reflective");
    materials.DecorativeGlowingMaterial = Material::Load("tile_decorative_glowing");
    // A shader and not a material, unlike the lines above.
    materials.TransparentFractureShader = Shader::Load("tile_see_through");
    return materials;
}

// Requires levelControllerMaterials to be set, as the tile templates take a reference to it.
void AddTemplates(LevelController& level, const Data& tuning) {
    // Runs through all kinds by number, so the enum's values must be contiguous from 0 for each to
    // get its template.
    for (int kind = 0; kind < kTrackTileTypeCount; ++kind) {
        const auto type = static_cast<TrackTileType>(kind);
        // Each kind's list holds exactly one template. Diamond has its own, with a trigger radius
        // from the tuning data.
        level.trackTileObjectDictionary[type].myList = {
            type == TrackTileType::Diamond ? DiamondTemplate(tuning["diamondTriggerRadius"].As<float>())
                                           : TileTemplate(type, *level.levelControllerMaterials)};
    }
    level.RoomConnectPointTemplate = MarkerTemplates::ConnectPoint();
}

LevelControllerVisualizeBounds& AddBoundsMarkers(LevelController& level, const Data& tuning) {
    // The two sphere templates differ only in name and colour, which tells bounds from joints when
    // both are shown.
    auto& markers = AddHelper<LevelControllerVisualizeBounds>(level.GetObject(), level);
    markers.BoundingSphereTemplate = MarkerTemplates::Sphere("BoundingSphere", Color::Hex(0x4DC3FF));
    markers.BoundingSphere2Template = MarkerTemplates::Sphere("JointSphere", Color::Hex(0xFF8A4D));
    markers.RoomSoIndexWorldSpaceTextTemplate = MarkerTemplates::Label();
    markers.WorldSpaceUICanvasTransform = level.GetObject().AddChild("Labels");
    VANTORO_TUNE(tuning, markers, VisualizeRoomBounds, VisualizeRoomTilesBounds,
                 VisualizeRoomNextConnectPointBounds);
    return markers;
}

LevelRoomManager& AddRoomTool(LevelController& level, const Data& tuning) {
    // Sits on a child object of its own, unlike the other helpers, which share the level's object.
    auto& tool = AddHelper<LevelRoomManager>(level.GetObject().AddChild("LevelRoomManager"), level);
    tool.diamondLowPolySphereTemplate = MarkerTemplates::DiamondPlace();
    tool.roomSphereTemplate = MarkerTemplates::Sphere("RoomSphere", kWhite);
    // The collections must already be loaded, because the tool is given them here and not the
    // level's fields to read later.
    tool.levelRoomSOCollectionToTraverse = level.possibleLevRoomSOCollection;
    tool.levelRoomSOCollections = {level.possibleLevRoomSOCollection};
    tool.levelRoomSOCollectionsInitial = {level.possInitialLevRoomSOCollection};
    // Takes the level's own setting, so that the tool and the level check the same number of past
    // rooms.
    tool.NumberOfPastRoomsToCheckIntersections = level.prepRoomSettings.NumberOfPastRoomsToCheckIntersection;
    tool.diamondGrid.topSide = tool.edgeGrid.topSide = tool.useDiamondNumberToChoose = true;
    VANTORO_TUNE(tuning, tool, diamondSphereScale, diamondNumberToChoose,
                 diamondSphereScaleMultiplierToCheckOverlap, TilesToAddForProceduralRoom,
                 edgeScaleTestOverlap);
    // The nested parts have sections of their own in the tuning data, which is why cellSize can
    // occur twice.
    VANTORO_TUNE(tuning["diamondGrid"], tool.diamondGrid, cellSize);
    VANTORO_TUNE(tuning["edgeGrid"], tool.edgeGrid, cellSize);
    VANTORO_TUNE(tuning["decorative"], tool.decorative, tilesToAddMax, minDisperseNormalized,
                 maxDisperseNormalized);
    return tool;
}

/// The most that any one room of the endless track takes from the pools.
struct RoomNeeds {
    explicit RoomNeeds(const LevelController& level) {
        // Only the two collections of the endless track count; chapter levels are looked at in
        // MostLiveObjects.
        for (const auto* collection :
             {&level.possInitialLevRoomSOCollection, &level.possibleLevRoomSOCollection})
            for (const LevelRoomSOWeighted& entry : collection->levelRoomSOListWeighted)
                Cover(entry.levelRoomSO->levelRoom, level);
    }

    // Raises the maxima to what this room needs and never lowers them, so the order of the rooms
    // is irrelevant.
    void Cover(const LevelRoom& room, const LevelController& level) {
        for (const TrackTile& tile : room.tiles) {
            // Repeated for every tile of the same kind, with the same result each time, so the
            // maximum is not affected.
            const int count = std::ranges::count(room.tiles, tile.tileType, &TrackTile::tileType);
            ofKind[tile.tileType] = std::max(ofKind[tile.tileType], count);
        }
        // Kept apart from the counts by kind, whose maxima may come from different rooms. With
        // rooms of 10 + 2 and 4 + 6 tiles of two kinds, those are 10 and 6, yet no room has more
        // than 12.
        tiles = std::max<int>(tiles, std::ssize(room.tiles));
        // Asks for both 0 and 1 as the second argument and keeps the larger, together with the
        // maximum so far.
        diamonds = std::max({diamonds, level.DiamondsWanted(room, 0), level.DiamondsWanted(room, 1)});
    }

    // Has entries only for kinds that occur in some room of the two collections.
    std::map<TrackTileType, int> ofKind;
    int tiles = 0, diamonds = 0;
};

// The larger of two cases. If 8 rooms are made at the start and one needs up to 40 tiles and 10
// diamonds, the endless track gives 8 x 50 = 400; a chapter level with 900 tiles would raise the
// result to 900.
int MostLiveObjects(const LevelController& level, const RoomNeeds& needs) {
    int most = level.prepRoomSettings.NumberOfRoomsToInstaniateOnStart * (needs.tiles + needs.diamonds);
    for (const LevelRoomSOWeighted& entry :
         level.trackModeLevRoomSOCollectionChapter1.levelRoomSOListWeighted)
        most = std::max<int>(most, std::ssize(entry.levelRoomSO->levelRoom.tiles));
    return most;
}

// Enough is prepared for the same room to fill the whole endless track, so a run never makes an object.
// A level makes what more it needs as it is built.
TrackTileObjectPoolManager& AddPools(LevelController& level, const Data& tuning) {
    const RoomNeeds needs(level);
    const int rooms = level.prepRoomSettings.NumberOfRoomsToInstaniateOnStart;
    auto& pools = AddHelper<TrackTileObjectPoolManager>(level.GetObject(), level);
    pools.ParentTransform = level.GetObject().AddChild("Tiles");
    // The pools' limit and the tracking array get the same number, so the array has room for as
    // many objects as one pool may hold. The tracking helper must exist by now.
    pools.MaxPoolElements = level.tileRoomTracking->initArrayAmount = MostLiveObjects(level, needs);
    pools.CallPrepareElementsOnStart = pools.CallMethodsForAllKeys = true;
    // These three calls work on the dictionary as a whole and come before the counts for single
    // kinds are set below.
    pools.SetTemplatesFromLevelController();
    pools.SetParentTransform();
    pools.SetMaxPoolElements();
    // For instance, 8 rooms and at most 5 tiles of a kind in one room give 40. Kinds that no
    // endless room uses are not touched.
    for (const auto& [type, count] : needs.ofKind)
        pools.TrackTileObjectPoolDictionary[type].PrepareElements = rooms * count;

    // Starts from the dictionary's Diamond entry, so it has to follow the calls that filled in its
    // template, parent and limit. The count is then replaced by one based on the diamonds wanted,
    // not on tiles in the rooms.
    pools.DiamondSphereObjectPool = pools.TrackTileObjectPoolDictionary[TrackTileType::Diamond];
    pools.DiamondSphereObjectPool.PrepareElements = rooms * needs.diamonds;
    // Takes over the diamond pool's settings, after which template, count and warm-up are
    // replaced. A setting to be shared by both must be made before this line.
    pools.DiamondExplosionPool = pools.DiamondSphereObjectPool;
    pools.DiamondExplosionPool.template_ = DiamondExplosionTemplate();
    pools.DiamondExplosionPool.PrepareElements = tuning["pickupBursts"].As<int>();
    pools.DiamondExplosionPool.warmUp = false;  // It would be heard.
    return pools;
}

}  // namespace

// The tuning data is loaded once and passed to the steps that need it. The result is a reference
// to a component of the new "LevelController" object, so the caller does not own it.
LevelController& CreateTrackObjects() {
    const Data tuning = Data::Load("track.json");
    auto& level = SceneObject::Create("LevelController").Add<LevelController>();
    Tune(level, tuning);
    level.possInitialLevRoomSOCollection = RoomCollections::Load(RoomCollections::kInitial);
    level.possibleLevRoomSOCollection = RoomCollections::Load(RoomCollections::kPossible);
    level.trackModeLevRoomSOCollectionChapter1 = RoomCollections::Load(RoomCollections::kChapter1);
    // Stored in the level before AddTemplates, which reads it from there.
    level.levelControllerMaterials = AddMaterials(level);
    AddTemplates(level, tuning);
    // Has to come before AddPools, which sets this helper's array size.
    level.tileRoomTracking = AddHelper<LevelControllerTileRoomTracking>(level.GetObject(), level);
    level.levelControllerVisualizeBounds = AddBoundsMarkers(level, tuning);
    level.levelRoomManager = AddRoomTool(level, tuning);
    level.trackTileObjectPoolManager = AddPools(level, tuning);
    return level;
}

}  // namespace vantoro
