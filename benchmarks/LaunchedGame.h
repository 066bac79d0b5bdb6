#pragma once

#include "engine/Engine.h"
#include "tests/support/TempFolder.h"

namespace vantoro {

/// The real game with a throw-away data folder, started as its main function does: through the loader and
/// on the wall clock. Once made, it has drawn the main menu over the first road.
class LaunchedGame {
public:
    explicit LaunchedGame(EngineOptions options);

    /// Runs one frame of a sixtieth of a second, and waits until its picture is finished.
    void Frame();
    /// Stays on the main menu for a moment, as a player does, in a window of the size asked for.
    void Linger();
    static bool Playing();

private:
    TempFolder dataFolder;
    Engine engine;
};

/// While it lives, Mesa keeps compiled shaders in a new empty folder, as on a player's first launch.
class EmptyShaderCache {
public:
    EmptyShaderCache();

private:
    TempFolder folder;
};

}  // namespace vantoro
