/*
 * Builds the pause dialog and ties its four buttons to handlers of ScreenCtrl, while the script
 * keeps references to the same buttons.
 */
#include "core/text/L.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/PauseScreenPanelScript.h"

namespace vantoro {

void BuildPause(UiRect& parent, ScreenCtrl& screens) {
    using namespace Widgets;
    UiRect& screen = ShadedScreen(parent, "Pause");
    auto& script = screen.GetObject().Add<PauseScreenPanelScript>();
    // The controller gets the screen's object here, not the script.
    screens.PauseScreenObject = screen.GetObject();

    UiRect& panel = Panel(screen, "Panel", Metrics::kDialogWidth);
    Localized(Title(panel, "Title"), L::pause);
    Space(panel);
    // Bound returns the button it was given, so one expression creates it, attaches the handler
    // and stores it.
    script.ResumeButton =
        Bound(PrimaryButton(panel, "Resume", "play"), screens, &ScreenCtrl::ResumeButtonTouched);
    script.RestartButton =
        Bound(TextButton(panel, "Restart", "restart"), screens, &ScreenCtrl::RestartButtonTouched);
    script.SettingsButton =
        Bound(TextButton(panel, "Settings", "settings"), screens, &ScreenCtrl::SettingsButtonTouched);
    script.MainMenuButton =
        Bound(TextButton(panel, "Menu", "menu"), screens, &ScreenCtrl::MainMenuButtonTouched);
}

}  // namespace vantoro
