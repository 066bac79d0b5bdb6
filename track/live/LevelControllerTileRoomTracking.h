#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "track/live/LiveTileRing.h"

namespace vantoro {

class LevelController;

/// Knows every tile and diamond in the scene. It returns those left behind to their pools, and switches the
/// rest by their distance from the vehicle.
class LevelControllerTileRoomTracking : public Component {
public:
    void Init();

    void AddNewRoom();
    /// Registers an object that has just been placed. `roomScale` is world units to a tile.
    void AddObjectPoolTile(SceneObject& gameObj, TrackTileType trackTileType, int roomIndex,
                           bool setZeroInstanceScale, float roomScale);

    void RemoveAllInstantiatedTiles();
    void RemoveMostPastInstantiatedRoom() { ReturnOldestRoomsTiles({}); }
    /// Returns the oldest room's far tiles, once the vehicle has left its sphere.
    void CheckMostPastRoomTilesDistance();
    /// Forgets a room whose tiles are gone, and brings in the next.
    void DecrementRoomAmount(int roomIndex);
    void ZeroOutRoomAmount() { RoomAmount = 0; }

    /// Also notices when the vehicle touches a tile for the first time.
    void DisableEnableTilesDistanceUpdate();
    /// Diamonds grow out of nothing as the vehicle comes near.
    void DiamondScalingUpdate();

    const LiveTileRing& Tiles() const { return tiles; }

    Ref<LevelController> levelController;
    int initArrayAmount = 500;  ///< The ring's capacity at the start.
    int RoomAmount = 0;         ///< Rooms in the scene.
    int LastRoomIndex = 0;      ///< The newest room's serial number. It counts on from track to track.

    void OnOriginShift(Vec3 offset) override;

private:
    void StartMotions(TrackTileTypeComponent& tile, float roomScale);
    void ReturnToPool(const LiveTile& tile);
    /// All of them, or those beyond a distance from the vehicle. The room goes with its last tile.
    void ReturnOldestRoomsTiles(std::optional<float> beyond);
    void DetectTouch(LiveTile& tile, Vec3 vehiclePosition);

    LiveTileRing tiles;
};

}  // namespace vantoro
