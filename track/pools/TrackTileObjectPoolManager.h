#pragma once

#include <map>

#include "track/pools/ObjectPool.h"
#include "track/rooms/TrackTileType.h"

namespace vantoro {

class LevelController;
class TrackTileTypeComponent;

/// Owns the pools: one for each kind of tile, one of diamonds and one of pickup explosions.
class TrackTileObjectPoolManager : public Component {
public:
    using TileObjectPoolDictionary = std::map<TrackTileType, ObjectPool>;

    /// Once, before the first track is built.
    void Init();

    // Each getter returns an active object, making one when its pool is empty.
    SceneObject& GetTrackTileObject(TrackTileType trackTileType);
    SceneObject& GetDiamondSphereObject();
    SceneObject& GetDiamondExplosionObject();
    void PushTrackTileObject(SceneObject& gameObj, TrackTileType trackTileType);
    void PushDiamondSphereObject(SceneObject& gameObj, TrackTileTypeComponent& trackTileTypeComponent);
    void PushDiamondExplosionObject(SceneObject& gameObj);

    void CallPrepareMethodForDiamonds();
    /// Gives every kind in the level controller's table a pool of its first template.
    void SetTemplatesFromLevelController();
    // These work on every tile pool, or on that of TrackTileTypeToCallMethods alone.
    void SetParentTransform();
    void SetMaxPoolElements();
    void SetPrepareElementsNumber();
    void CallPrepareElements();
    void CallClearElements();

    TileObjectPoolDictionary TrackTileObjectPoolDictionary;
    ObjectPool DiamondSphereObjectPool, DiamondExplosionPool;
    bool CallPrepareElementsOnStart = false;
    bool initialized = false;
    Ref<SceneObject> ParentTransform;
    int MaxPoolElements = 0, PrepareElements = 0;
    Ref<LevelController> levelController;
    bool CallMethodsForAllKeys = false;
    TrackTileType TrackTileTypeToCallMethods = TrackTileType::Empty;

private:
    std::vector<ObjectPool*> ChosenPools();
};

}  // namespace vantoro
