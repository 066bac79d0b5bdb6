#include "core/GCtrl.h"
#include "engine/ui/layout/Canvas.h"
#include "scenes/MainScene.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {

void BuildScreens(GCtrl& game) {
    UiRect& root = Widgets::Box(*game.UICanvas, "Screens").Stretch();
    ScreenCtrl& screens = root.GetObject().Add<ScreenCtrl>();
    game.screenCtrl = screens;

    // The controller stays outside this, so that it keeps running while the interface is hidden.
    UiRect& panels = Widgets::Box(root, "Panels").Stretch();
    game.allUI.push_back(panels.GetObject());

    BuildDisplay(panels, game);
    BuildHints(panels, game);
    BuildMainMenu(panels, screens);
    BuildWorkshop(panels, screens);
    BuildPaint(panels, screens);
    BuildModeChoice(panels, screens);
    BuildInfiniteChoice(panels, screens);
    BuildLevelList(panels, screens);
    BuildPause(panels, screens);
    BuildInfiniteResult(panels, screens);
    BuildTrackResult(panels, screens);
    BuildNotices(game);
}

}  // namespace vantoro
