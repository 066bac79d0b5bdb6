/*
 * Starts the real game on the fixture's engine, waits for its screens and saves pictures of it.
 */
#include "tests/support/GameFixture.h"

#include "core/loader/SavedWindow.h"
#include "engine/platform/Files.h"
#include "engine/render/Rendering.h"

namespace vantoro {

void GameFixture::Launch(EngineOptions options, bool store) {
    // Restart fills in the folder as well, but WithSavedWindow gets the options before that.
    if (options.dataFolder.empty()) options.dataFolder = dataFolder.Path();
    // As the game opens its window.
    Restart(WithSavedWindow(std::move(options)));
    // Skips drawing each frame, which long runs do not need.
    engine->drawing = false;
    Menus::OpenMainScene(store);
}

bool GameFixture::RunUntilScreen(ScreenType screen, float mostSeconds) {
    return RunUntil([screen] { return Screen() == screen; }, mostSeconds);
}

void GameFixture::SavePicture(const std::string& path) {
    Files::WriteAtomically(path, Rendering::Screenshot().ToPng());
}

}  // namespace vantoro
