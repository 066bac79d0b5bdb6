#pragma once

#include <span>

#include "core/GameMode.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"
#include "track/live/TileRotateScripts.h"
#include "track/placement/TrackGenerator.h"

namespace vantoro {

class GCtrl;
class HoverCarControlCustom3;
class LevelControllerMaterials;
class LevelControllerTileRoomTracking;
class LevelControllerVisualizeBounds;
class LevelRoomManager;
class TrackTileObjectPoolManager;
class TrackTileTypeComponent;

/// A see-through tile, and the seconds since it was last in the camera's way.
struct TrackTileTypeComponentAndFloat {
    Ref<TrackTileTypeComponent> trackTileTypeComponent;
    float value = 0;
};

/// The track's controller: builds a track for each run, streams it past the vehicle, and decides the win
/// and every loss but a crash. Its body lies in track/level/. Distances are world units, times seconds.
class LevelController : public Component {
public:
    static inline Ref<LevelController> instance;

    struct ObjectListClass {
        std::vector<Template> myList;  ///< Only the first is used.
    };
    using TileObjectDictionary = std::map<TrackTileType, ObjectListClass>;

    /// Once, after the pools' Init. Builds the first infinite track.
    void Init();
    void GenerateTileTypeBoundsDictionary();
    void InitWeightRandomizers();

    // The track mode's levels. There is only chapter 0; any other throws NotImplementedError.
    const LevelRoomSOCollection& GetLevelRoomSOCOllectionForChapter(int chapterIndex) const;
    const std::string& GetChapterLevelGuid(int chapter, int level) const;

    // Building. Every track starts at the origin, heading along +z.
    void RegenerateLevel(GameMode gameMode);
    void GenerateLevelProcedural();
    void GenerateLevelForTrackMode(int chapter, int level);
    void PrepareRooms(bool useFirstInitialRoom);
    /// When it cannot, it tells the player and leaves the list as it was.
    void PrepareRooms(std::vector<LevelRoomAdded>& LevelRoomsAddeds, const RoomBatch& batch);
    int NumberOfRoomsPreparedInAdvance() const;
    /// With `setZeroInstanceScale` the tiles grow in.
    void InstantiatePreparedRooms(int number, bool setZeroInstanceScale, int numberOfRoomsToNotAddDiamonds);
    void AddRoomWithObjectPool(const LevelRoomAdded& levelRoomAdded, bool setZeroInstanceScale,
                               bool addDiamonds);
    /// A room gets fewer when its places lie too close together.
    int DiamondsWanted(const LevelRoom& room, float difficulty) const;
    void PushTrackTileObjectToPool(SceneObject& gameObj, TrackTileType trackTileType,
                                   TrackTileTypeComponent& trackTileTypeComponent);
    void ClearLevelRoomsAdded();
    void ClearCheckpointData();
    /// The rooms whose tiles are in the scene, oldest first.
    std::span<const LevelRoomAdded> InstantiatedRooms() const {
        return std::span(LevelRoomsAdded).first(levelsRoomAddedPreparedStartIndex);
    }
    /// Drops the oldest room, which brings in a new one, when the vehicle nears the end of the track.
    void CheckMinAmountOfRoomsInFrontOfVehicle();

    // The run's rules.
    void VehicleHitCheckpointTrigger(Collider& colliderTrigger);
    void ResetFromDefeat();
    /// For a revive, once the vehicle is back in its place: `index` is the next checkpoint to pass again.
    void RestoreCheckpointProgress(int index);
    void lastTimeVehicleIntersectedNewTile() { timeSinceIntersectedNewTile = 0; }
    void lastTimeVehicleWasGrounded() { timeSinceCarWasGrounded = 0; }

    HoverCarControlCustom3& Vehicle() const;
    Vec3 VehiclePosition() const;

    // Set by the scene.
    Ref<GCtrl> gameController;
    Ref<LevelRoomManager> levelRoomManager;
    Ref<TrackTileObjectPoolManager> trackTileObjectPoolManager;
    Ref<LevelControllerMaterials> levelControllerMaterials;
    Ref<LevelControllerTileRoomTracking> tileRoomTracking;
    Ref<LevelControllerVisualizeBounds> levelControllerVisualizeBounds;
    LevelRoomSOCollection possibleLevRoomSOCollection, possInitialLevRoomSOCollection,
        trackModeLevRoomSOCollectionChapter1;
    TileObjectDictionary trackTileObjectDictionary;
    Template RoomConnectPointTemplate;

    // Tuning: the generator.
    float TileSize = 1;
    PrepareRoomsSettings prepRoomSettings;
    ChooseRoomMethod chooseRoomMethod = ChooseRoomMethod::Random;
    bool RandomizeSeed = false;
    int RandomSeed = 0;  ///< Of the last infinite track. The weighted draws do not follow it.
    Curve DiamondPercentOnDifficultyCurve;
    int DiamondMinAmountPerRoom = 1;
    float DiamondScaleMultiplierRelativeToRoomManager = 0.75f;

    // Tuning: streaming.
    float CheckingRoomsAndTilesDelay = 0.05f;
    float DisableEnableTilesCollidersDistance = 0, DisableEnableTilesRenderersDistance = 0;
    float DestroyTilesDistance = 0, SwapDistance = 0;
    float maxAllowedAirbornTime = 2;

    // Tuning: tiles in the camera's way.
    float Transparency = 0.5f;
    float CheckTransparencyCameraZoomThreshold = 0.1f;
    float RaycastHitDistanceThreshold = 2;
    int RaycastPredictionCount = 1;
    float RaycastPredictionTime = 0.5f;

    // The track.
    bool initialized = false;
    TileTypeBounds tileTypeBoundsDictionary;
    TrackGenerator generator{tileTypeBoundsDictionary};
    /// Oldest first. Those from levelsRoomAddedPreparedStartIndex on are poses only, with no tiles yet.
    std::vector<LevelRoomAdded> LevelRoomsAdded;
    int levelsRoomAddedPreparedStartIndex = 0;
    int failedBatches = 0;  ///< Since the start.
    std::vector<TileRotateSelfScript> tileRotateSelfList;
    std::vector<TileRotateAroundPivotScript> tileRotateAroundPivotList;
    std::vector<TrackTileTypeComponentAndFloat> transparentTrackTileComponents;
    SphereList bSphereListTemp1;  ///< Scratch.

    // The run.
    std::vector<Ref<Collider>> tileCheckpointList;  ///< In the order to pass them.
    int tileCheckpointNextToHitIndex = 0;
    float timeSinceIntersectedNewTile = 0, timeSinceCarWasGrounded = 0;
    bool alreadyTriggeredReturnCountdown = false;
    float lastTimeRoomsAndTilesChecked = 0;

    /// Moves the moving tiles, in step with the vehicle.
    void OnPhysicsStep(float step) override;
    void OnUpdate(float deltaTime) override;
    void OnOriginShift(Vec3 offset) override;

private:
    void ReserveLists();
    void AddDiamonds(const LevelRoomAdded& room);
    void AddTile(const TrackTile& tile, const LevelRoomAdded& room, bool setZeroInstanceScale);
    bool TouchesTileOf(const LevelRoomAdded& room, const BoundingSphere& sphere);
    void MoveTiles(float step);
    void CheckRoomsAndTiles();

    void CirclingLogicUpdate();
    void ShowReturnCountdown(int seconds);
    void LooseCheckUpdate();
    bool HasFallen();
    bool IsOverTiles();
    void SetNextCheckpoint(int index);

    void MakeTilesInTheWayTransparentUpdate(float deltaTime);
    void FadeTilesBack(float seconds);
    void MakeAllTilesOpaque();
    void CastForTilesInTheWay();

    WeightedRooms possibleRooms, initialRooms;
    std::vector<Vec3> diamondPlacesTemp;
    int shownCountdown = 0;  // The seconds in the countdown's text; 0 while it is hidden.
};

}  // namespace vantoro
