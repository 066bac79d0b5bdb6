#pragma once

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "screens/ScreenCtrl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Menus.h"

namespace vantoro {

/// The real game, from the real main scene. Menus and PlayerInput play it.
class GameFixture : public EngineFixture {
protected:
    /// Starts the game, or starts it anew on the same data folder. With video, only SavePicture draws.
    void Launch(EngineOptions options = {}, bool store = false);

    static GCtrl& Game() { return *GCtrl::instance; }
    static Global& Record() { return *Game().global; }
    static ScreenCtrl& Screens() { return *ScreenCtrl::instance; }
    static ScreenType Screen() { return Screens().CurrentScreen(); }
    bool RunUntilScreen(ScreenType screen, float mostSeconds);

    /// Writes what the player sees now to a PNG file. It needs video.
    void SavePicture(const std::string& path);
};

}  // namespace vantoro
