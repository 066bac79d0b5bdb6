#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vec.h"

namespace vantoro {

class SceneObject;

/// How to build a scene, in steps short enough to run between frames. Objects made by the steps stay
/// inactive until the scene is activated; then they are created in the order they were made.
using SceneSteps = std::vector<std::function<void()>>;

/// A scene on its way in.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;
    float progress = 0;  ///< Rises to kBuilt as the steps are done, and is 1 once activated.
    bool allowActivation = true;
    bool done = false;
    Event<> completed;
};

namespace Scenes {

/// `describe` is called anew for each load.
void Register(std::string name, std::function<SceneSteps()> describe);
/// Builds and activates the scene at once, beside those already loaded.
void Load(const std::string& name);
/// Builds the scene a step a frame while the loaded ones keep running.
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
/// Destroys the scene's objects at the end of this frame's updates.
void Unload(const std::string& name);

/// The first object with that name or tag, active or not, or null. These walk every object.
SceneObject* Find(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);

/// Moves the whole world by `offset`, so that play stays where floats are fine-grained. The engine moves
/// nothing itself: every created component, live or not, gets OnOriginShift and moves what it governs.
/// Call it between physics steps.
void ShiftOrigin(Vec3 offset);

}  // namespace Scenes
}  // namespace vantoro
