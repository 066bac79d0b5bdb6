#include "editor/ToolScene.h"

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
    return level;
}

}  // namespace vantoro
