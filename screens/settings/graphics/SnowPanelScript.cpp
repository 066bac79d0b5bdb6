/*
 * Shows the record's snow flag as a checkbox and flips it on a touch. The row calls on nothing to
 * apply the change; it only writes the flag.
 */
#include "screens/settings/graphics/SnowPanelScript.h"

#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

void SnowPanelScript::Init() {
    Bind(Settings().SnowButton, [this] { SnowButtonTouched(); });
}

void SnowPanelScript::Refresh() {
    SettingsPanelScript::SetCheckboxButtonChosenStyle(Settings().SnowButton, Record().snow);
}

void SnowPanelScript::SetStrings() { SetUpper(Settings().SnowButton, L::snow); }

void SnowPanelScript::SnowButtonTouched() {
    Record().snow = !Record().snow;
    MusicManager::PlayClick();
    // Reads the flag back, so it follows the flip.
    Refresh();
}

}  // namespace vantoro
