/*
 * Holds all scenes and their pending work in one file-level `world`, and moves scenes through
 * loading, activation and destruction. A load takes a registered description, runs its steps one
 * by one into a scene that is not active yet, and activates it last; Load does so in one go, while
 * background loads advance with each AdvanceLoads. Unloading and deferred destruction only fill
 * queues, which FinishDestruction empties. Name lookups and broadcasts to components share one
 * depth-first walk.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace vantoro {
namespace {

struct PendingLoad {
    // Points into `world.loaded`, a list, so adding or erasing other scenes leaves it valid.
    // UnloadNow passes over scenes that are not active, so it does not erase this one during the
    // load.
    Scene* scene;
    SceneSteps steps;
    std::size_t stepsDone = 0;
    // Shared with the caller of LoadInBackground, who can still read it after this entry has been
    // removed.
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

struct World {
    std::map<std::string, std::function<SceneSteps()>> known;
    // `lasting` receives new roots when no loaded scene is active. `dormant` is left out of
    // SearchAll, so neither lookups nor broadcasts reach its objects.
    Scene lasting{.active = true}, dormant;
    std::list<Scene> loaded;
    Scene* building = nullptr;
    std::list<PendingLoad> loads;
    std::vector<std::string> toUnload;
    std::vector<Ref<SceneObject>> toDestroy;
    std::vector<std::unique_ptr<SceneObject>> toFree;
    int lastObjectId = 0;
} world;

// The scene joins `world.loaded` before its first step has run, so Find can already return objects
// of a half-built scene. An unknown name throws before anything is added.
PendingLoad BeginLoad(const std::string& name) {
    const auto known = world.known.find(name);
    if (known == world.known.end()) throw FatalError("There is no scene named " + name);
    return {&world.loaded.emplace_back(Scene{name}), known->second()};
}

void RunNextStep(PendingLoad& load) {
    // While this is set, Receiving returns the scene being built instead of the newest active one.
    world.building = load.scene;
    load.steps[load.stepsDone++]();
    world.building = nullptr;
}

/// Returns whether the load is over.
bool Advance(PendingLoad& load) {
    SceneLoad& status = *load.status;
    if (load.stepsDone < load.steps.size()) {
        RunNextStep(load);
        // With four steps, the first brings progress to 0.9 * 1/4 = 0.225 and the fourth to 0.9.
        // Activation waits for the next call, so four steps take five calls.
        status.progress =
            SceneLoad::kBuilt * (static_cast<float>(load.stepsDone) / static_cast<float>(load.steps.size()));
        return false;
    }
    status.progress = status.allowActivation ? 1 : SceneLoad::kBuilt;
    // Checked again on each call, so a finished build stays in the queue at kBuilt until the
    // holder of the status allows activation.
    if (!status.allowActivation) return false;
    load.scene->Activate();
    // Set before the event, so that listeners find the load already done.
    status.done = true;
    status.completed.Invoke();
    return true;
}

// Takes the first active scene of that name in load order. A scene still being built does not
// match, and no match means nothing happens.
void UnloadNow(const std::string& name) {
    const auto scene =
        std::ranges::find_if(world.loaded, [&](Scene& other) { return other.active && other.name == name; });
    if (scene == world.loaded.end()) return;
    scene->DestroyObjects();
    world.loaded.erase(scene);
}

/// Visits depth first until `visit` returns true, and gives the object at which it did.
template <class Visit>
SceneObject* Search(SceneObject& object, Visit& visit) {
    if (visit(object)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (SceneObject* found = Search(object.Child(i), visit)) return found;
    return nullptr;
}

template <class Visit>
SceneObject* Search(Scene& scene, Visit& visit) {
    // Goes by index and reads the size each round, because a visit may run component events that
    // add roots and so reallocate the vector.
    for (std::size_t i = 0; i < scene.roots.size(); ++i)
        if (SceneObject* found = Search(*scene.roots[i], visit)) return found;
    return nullptr;
}

// Loaded scenes come first, oldest to newest, then the lasting one. If both hold an object of the
// wanted name, the loaded scene's is returned.
template <class Visit>
SceneObject* SearchAll(Visit visit) {
    for (Scene& scene : world.loaded)
        if (SceneObject* found = Search(scene, visit)) return found;
    return Search(world.lasting, visit);
}

template <class Call>
void ForEveryComponent(Call call) {
    // The visitor returns false throughout, so the search never stops early and its null result
    // can be ignored.
    SearchAll([&](SceneObject& object) {
        object.ForEachComponent(call);
        return false;
    });
}

}  // namespace

void Scenes::Register(std::string name, std::function<SceneSteps()> describe) {
    // Registering a name again replaces its description. Loads already begun keep the steps they
    // were given.
    world.known[std::move(name)] = std::move(describe);
}

void Scenes::Load(const std::string& name) {
    // The status is not handed out here, so `allowActivation` keeps its default of true and the
    // loop comes to an end.
    PendingLoad load = BeginLoad(name);
    while (!Advance(load)) continue;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    // No step runs yet; the first one waits for AdvanceLoads. An unknown name throws here, not
    // later.
    return world.loads.emplace_back(BeginLoad(name)).status;
}

void Scenes::Unload(const std::string& name) { world.toUnload.push_back(name); }

SceneObject* Scenes::Find(std::string_view name) {
    return SearchAll([&](const SceneObject& object) { return object.name == name; });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return SearchAll([&](const SceneObject& object) { return object.tag == tag; });
}

void Scenes::ShiftOrigin(Vec3 offset) {
    ForEveryComponent([&](Component& component) {
        if (component.IsCreated()) component.OnOriginShift(offset);
    });
}

// A scene loading in the background receives roots only during its own steps. Between them, new
// roots go to the newest active scene.
Scene& Scene::Receiving() {
    if (world.building) return *world.building;
    const auto newest =
        std::find_if(world.loaded.rbegin(), world.loaded.rend(), [](Scene& scene) { return scene.active; });
    return newest != world.loaded.rend() ? *newest : world.lasting;
}

Scene& Scene::Lasting() { return world.lasting; }
Scene& Scene::Dormant() { return world.dormant; }
int Scene::NextObjectId() { return ++world.lastObjectId; }

// Each pending load advances by one step per call, so two loads run two steps in the same frame.
// Those that report they are over leave the list.
void Scene::AdvanceLoads() { world.loads.remove_if(Advance); }
void Scene::DestroyLater(SceneObject& object) { world.toDestroy.push_back(object); }
void Scene::FreeLater(std::unique_ptr<SceneObject> object) { world.toFree.push_back(std::move(object)); }

void Scene::FinishDestruction() {
    // The queue is swapped out first, so an Unload called while objects are being destroyed waits
    // for the next call instead of growing the vector under the loop.
    for (const std::string& name : std::exchange(world.toUnload, {})) UnloadNow(name);
    // Objects queued during this loop are still reached, as the size is read each round. Entries
    // whose Ref gives null are skipped.
    for (std::size_t i = 0; i < world.toDestroy.size(); ++i)
        if (SceneObject* object = world.toDestroy[i].Get()) object->DestroyNow();
    world.toDestroy.clear();
    // Comes last, so that objects handed to FreeLater keep their memory while the destruction
    // above still runs.
    world.toFree.clear();
}

void Scene::RaiseApplicationPause(bool paused) {
    ForEveryComponent([&](Component& component) {
        if (component.IsLive()) component.OnApplicationPause(paused);
    });
}

void Scene::ShutDown() {
    world.building = nullptr;
    world.lasting.DestroyObjects();
    for (Scene& scene : world.loaded) scene.DestroyObjects();
    world.lasting.DestroyObjects();  // Whatever the others left there as they went.
    world.dormant.DestroyObjects();
    RoutineRunner::Current().Clear();
    // Also forgets the registered scenes and resets the id counter, so the next object gets id 1
    // again and scenes must be registered anew before loading.
    world = {};
}

}  // namespace vantoro
