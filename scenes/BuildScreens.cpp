/*
 * Builds the interface under one stretched root that carries the ScreenCtrl, then hands that
 * controller to the builders of the menus and result screens.
 */
#include "core/GCtrl.h"
#include "engine/ui/layout/Canvas.h"
#include "scenes/MainScene.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/VisibilitySwitch.h"

namespace vantoro {

void BuildScreens(GCtrl& game) {
    UiRect& root = Widgets::Box(*game.UICanvas, "Screens").Stretch();
    ScreenCtrl& screens = root.GetObject().Add<ScreenCtrl>();
    game.screenCtrl = screens;

    UiRect& panels = Widgets::Box(root, "Panels").Stretch();
    SceneObject& visibility = SceneObject::Create("Interface Visibility");
    // The CanvasGroup sits on the common parent of the panels, so one switch covers them together.
    // The switch lives on an object of its own, outside the box it controls.
    visibility.Add<VisibilitySwitch>(panels.GetObject().Add<CanvasGroup>());
    game.allUI.push_back(visibility);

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
