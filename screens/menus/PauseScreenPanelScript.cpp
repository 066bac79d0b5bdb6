/*
 * Sets the four button texts each time the pause panel is enabled, then asks for focus on the
 * resume button; it attaches no handlers itself.
 */
#include "screens/menus/PauseScreenPanelScript.h"

#include "core/text/L.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {

void PauseScreenPanelScript::OnEnable() {
    SetStrings();
    ScreenCtrl::instance->SelectButtonLater(ResumeButton);
}

void PauseScreenPanelScript::SetStrings() {
    SetUpper(ResumeButton->label, L::resume);
    SetUpper(RestartButton->label, L::restart);
    SetUpper(SettingsButton->label, L::settings);
    SetUpper(MainMenuButton->label, L::menu);
}

}  // namespace vantoro
