#pragma once

#include "core/loader/MainSceneLoader.h"
#include "engine/scene/Scenes.h"

namespace vantoro {

class GCtrl;

/// Which of the game's builds to behave as.
struct BuildFlavor {
    bool phone = false;
    bool store = false;  ///< The desktop store's build.
};

/// These make the scenes known to Scenes. The game starts in the loader scene.
void RegisterLoaderScene();
void RegisterMainScene(BuildFlavor flavor);

// The areas of the main scene, in the order they are built. Each makes its own objects and hands the
// game controller its references to them, and may use what the earlier ones handed over.
// Each has the file of its name here; the folders hold their pieces.
void BuildCameras(GCtrl& game);
void BuildLook(GCtrl& game);
void BuildSound(GCtrl& game);
void BuildTrack(GCtrl& game);
void BuildVehicles(GCtrl& game);
void BuildCanvas(GCtrl& game);
void BuildScreens(GCtrl& game);
void BuildSettings(GCtrl& game);
void BuildServices(GCtrl& game);

}  // namespace vantoro
