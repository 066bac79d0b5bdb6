/*
 * Starts the game for a benchmark and runs it until the main menu stands over a road, so that a
 * caller can begin a run straight away.
 */
#include "benchmarks/LaunchedGame.h"

#include <cstdlib>

#include "benchmarks/Benchmarks.h"
#include "engine/render/Rendering.h"
#include "scenes/MainScene.h"
#include "screens/ScreenCtrl.h"
#include "track/LevelController.h"

namespace vantoro {
namespace {

EngineOptions WithDataIn(const TempFolder& folder, EngineOptions options) {
    options.dataFolder = folder.Path();
    return options;
}

bool MenuShows() {
    // Either instance may still be null while the loader runs.
    return ScreenCtrl::instance && ScreenCtrl::instance->CurrentScreen() == ScreenType::MainMenuScreen &&
           LevelController::instance && !LevelController::instance->InstantiatedRooms().empty();
}

}  // namespace

// The folder is declared before the engine, so it is there first and goes last.
LaunchedGame::LaunchedGame(EngineOptions options) : engine(WithDataIn(dataFolder, std::move(options))) {
    RegisterLoaderScene();
    RegisterMainScene({});
    Scenes::Load(kLoaderSceneName);
    engine.Run(MenuShows);
    Rendering::Finish();
}

void LaunchedGame::Frame() {
    engine.Frame(Benchmarks::kFrame);
    Rendering::Finish();
}

void LaunchedGame::Linger() {
    constexpr int kFrames = 30;
    for (int frame = 0; frame < kFrames; ++frame) Frame();
    // Waiting for the screen's refresh would hide what a frame costs.
    Display::SetVerticalSync(false);
    Display::SetFullScreen(false);
}

bool LaunchedGame::Playing() { return ScreenCtrl::instance->CurrentScreen() == ScreenType::PlayScreen; }

// The 1 lets a new cache replace the path that an earlier one set.
EmptyShaderCache::EmptyShaderCache() { setenv("MESA_SHADER_CACHE_DIR", folder.Path().c_str(), 1); }

}  // namespace vantoro
