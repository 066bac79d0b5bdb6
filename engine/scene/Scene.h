#pragma once

#include "engine/scene/SceneObject.h"

namespace vantoro {

/// The owner of a set of root objects. The game sees scenes only through Scenes.
struct Scene {
    std::string name;
    bool active = false;
    std::vector<std::unique_ptr<SceneObject>> roots;

    SceneObject& AddRoot(std::string objectName, bool objectActive);
    void Activate();
    void DestroyObjects();

    /// Where SceneObject::Create puts its objects.
    static Scene& Receiving();
    /// Always active, and never unloaded.
    static Scene& Lasting();
    /// Never active: holds the templates' prototypes.
    static Scene& Dormant();

    // The engine's side of a frame.
    static void AdvanceLoads();
    static void DestroyLater(SceneObject& object);
    static void FreeLater(std::unique_ptr<SceneObject> object);
    static void FinishDestruction();
    static void RaiseApplicationPause(bool paused);
    static int NextObjectId();
    /// Destroys every object, and forgets every scene.
    static void ShutDown();
};

}  // namespace vantoro
