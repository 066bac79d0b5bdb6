/*
 * Registers a one-step scene, loads it at once, then finds its LevelController and sets up tile
 * size, tile bounds and materials before handing the controller to the caller.
 */
#include "editor/ToolScene.h"

#include "engine/render/resources/Material.h"
#include "engine/scene/Scenes.h"
#include "scenes/track/TrackObjects.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"

namespace vantoro {

LevelController& LoadToolScene() {
    Scenes::Register("ToolScene", [] { return SceneSteps{CreateTrackObjects}; });
    Scenes::Load("ToolScene");
    auto& level = *Scenes::Find("LevelController")->Get<LevelController>();
    level.TileSize = 1;
    level.GenerateTileTypeBoundsDictionary();
    level.levelControllerMaterials->Init();
    // The road stays whole however far it reaches.
    level.levelControllerMaterials->FracturedMaterial->SetFloat("_AvoidRadiusNear", 1e5f);
    // Far stays beyond near, at 200000 tiles against 100000.
    level.levelControllerMaterials->FracturedMaterial->SetFloat("_AvoidRadiusFar", 2e5f);
    return level;
}

}  // namespace vantoro
