/*
 * Lets the player choose normal or inverse steering, and touch or tilt. The buttons belong to the
 * settings screen, and this row binds, labels and marks them. An accepted click writes the record,
 * logs an event, plays the click and ends in Refresh, which draws the marks from the record and
 * not from the button pressed.
 */
#include "screens/settings/controls/ControlsPanelScript.h"

#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/ui/controls/Button.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"
#include "services/analytics/Analytics.h"

namespace vantoro {

void ControlsPanelScript::Init() {
    const SettingsPanelScript& settings = Settings();
    Bind(settings.ControlsNormalButton, [this] { ControlsNormalInverseButtonTouched(true); });
    Bind(settings.ControlsInverseButton, [this] { ControlsNormalInverseButtonTouched(false); });
    Bind(settings.ControlsTouchButton, [this] { ControlsTouchTiltButtonTouched(ControlsInput::Touch); });
    Bind(settings.ControlsTiltButton, [this] { ControlsTouchTiltButtonTouched(ControlsInput::Tilt); });
}

void ControlsPanelScript::Refresh() {
    const SettingsPanelScript& settings = Settings();
    // Both steering marks come from one flag, so exactly one of them is set. An input other than
    // touch or tilt would leave both input buttons unmarked.
    settings.ControlsNormalButton->chosen = !Record().controlsInverse;
    settings.ControlsInverseButton->chosen = Record().controlsInverse;
    settings.ControlsTouchButton->chosen = Record().controlsInput == ControlsInput::Touch;
    settings.ControlsTiltButton->chosen = Record().controlsInput == ControlsInput::Tilt;
}

void ControlsPanelScript::SetStrings() {
    const SettingsPanelScript& settings = Settings();
    SetUpper(settings.ControlsText, L::controls);
    SetUpper(settings.ControlsNormalButton, L::usualControls);
    SetUpper(settings.ControlsInverseButton, L::inverse);
    SetUpper(settings.ControlsTouchButton, L::touch);
    SetUpper(settings.ControlsTiltButton, L::tilt);
}

void ControlsPanelScript::ControlsNormalInverseButtonTouched(bool normal) {
    // The parameter is the opposite of the stored flag: the normal button passes true, which
    // stores false and logs "inverse=False".
    Record().controlsInverse = !normal;
    Analytics::gaLogEvent("ChangeControlsTo", normal ? "inverse=False" : "inverse=True", 1);
    MusicManager::PlayClick();
    Refresh();
}

void ControlsPanelScript::ControlsTouchTiltButtonTouched(ControlsInput controlsInput) {
    // Pressing the input already in use ends here, with no event, sound or refresh.
    if (controlsInput == Record().controlsInput) return;
    // Checked before anything is logged or stored, so an unsupported value leaves the record as it
    // was.
    if (controlsInput != ControlsInput::Touch && controlsInput != ControlsInput::Tilt)
        throw NotImplementedError("controlsInput: " + NameOf(controlsInput));
    Analytics::gaLogEvent("ChangeControlsInputTo", NameOf(controlsInput), 1);
    Record().controlsInput = controlsInput;
    MusicManager::PlayClick();
    Refresh();
}

}  // namespace vantoro
