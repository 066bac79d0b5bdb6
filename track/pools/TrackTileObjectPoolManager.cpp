/*
 * Routes requests for tiles, diamonds and explosions to their pools and sets the tile pools up in
 * bulk. Setup has an order: templates first, since that step creates missing pools, then parent,
 * limit and count, and only then CallPrepareElements, which depends on them all. The bulk methods
 * share ChosenPools and so reach tile pools only; the other two pools are configured on their own.
 */
#include "track/pools/TrackTileObjectPoolManager.h"

#include "track/LevelController.h"
#include "track/live/TrackTileTypeComponent.h"

namespace vantoro {
namespace {

SceneObject& Take(ObjectPool& pool) {
    // The new copy passes through PushObject, so a maxPoolSize of 0 destroys it at once and the
    // pool stays empty, which the check below reports.
    if (pool.CurrentPoolElements() == 0) pool.CreateElements(1);
    SceneObject* object = pool.GetObject();
    if (!object) throw std::logic_error("A pool needs a template and a maxPoolSize of at least 1");
    return *object;
}

}  // namespace

void TrackTileObjectPoolManager::Init() {
    if (!initialized && CallPrepareElementsOnStart) {
        CallMethodsForAllKeys = true;
        CallPrepareElements();
        CallPrepareMethodForDiamonds();
    }
    // Set even when nothing was prepared, so turning CallPrepareElementsOnStart on afterwards does
    // not make a further call prepare anything.
    initialized = true;
}

SceneObject& TrackTileObjectPoolManager::GetTrackTileObject(TrackTileType trackTileType) {
    return Take(TrackTileObjectPoolDictionary.at(trackTileType));
}

SceneObject& TrackTileObjectPoolManager::GetDiamondSphereObject() { return Take(DiamondSphereObjectPool); }

SceneObject& TrackTileObjectPoolManager::GetDiamondExplosionObject() { return Take(DiamondExplosionPool); }

void TrackTileObjectPoolManager::PushTrackTileObject(SceneObject& gameObj, TrackTileType trackTileType) {
    TrackTileObjectPoolDictionary.at(trackTileType).PushObject(gameObj);
}

void TrackTileObjectPoolManager::PushDiamondSphereObject(SceneObject& gameObj,
                                                         TrackTileTypeComponent& trackTileTypeComponent) {
    trackTileTypeComponent.DeactivatedUntilDesctruction = false;
    DiamondSphereObjectPool.PushObject(gameObj);
}

void TrackTileObjectPoolManager::PushDiamondExplosionObject(SceneObject& gameObj) {
    DiamondExplosionPool.PushObject(gameObj);
}

void TrackTileObjectPoolManager::CallPrepareMethodForDiamonds() {
    DiamondSphereObjectPool.PrepareElementsMethod();
    DiamondExplosionPool.PrepareElementsMethod();
}

void TrackTileObjectPoolManager::SetTemplatesFromLevelController() {
    // A pool created here starts with a maxPoolSize of 0, so it cannot supply objects until its
    // limit is raised.
    for (const auto& [type, templates] : levelController->trackTileObjectDictionary)
        TrackTileObjectPoolDictionary[type].template_ = templates.myList.at(0);
}

void TrackTileObjectPoolManager::SetParentTransform() {
    for (ObjectPool* pool : ChosenPools()) pool->parentTransformForElements = ParentTransform;
}

void TrackTileObjectPoolManager::SetMaxPoolElements() {
    for (ObjectPool* pool : ChosenPools()) pool->maxPoolSize = MaxPoolElements;
}

void TrackTileObjectPoolManager::SetPrepareElementsNumber() {
    for (ObjectPool* pool : ChosenPools()) pool->PrepareElements = PrepareElements;
}

void TrackTileObjectPoolManager::CallPrepareElements() {
    for (ObjectPool* pool : ChosenPools()) pool->PrepareElementsMethod();
}

void TrackTileObjectPoolManager::CallClearElements() {
    for (ObjectPool* pool : ChosenPools()) pool->ClearPool();
}

std::vector<ObjectPool*> TrackTileObjectPoolManager::ChosenPools() {
    std::vector<ObjectPool*> chosen;
    // Pointers into a std::map stay valid while other keys are added. A chosen kind without a pool
    // yields an empty list, so the callers do nothing.
    for (auto& [type, pool] : TrackTileObjectPoolDictionary)
        if (CallMethodsForAllKeys || type == TrackTileTypeToCallMethods) chosen.push_back(&pool);
    return chosen;
}

}  // namespace vantoro
