/*
 * Ties the record's vsync flag to a checkbox. A touch flips the flag, has GCtrl act on it and
 * restyles the button; Refresh by itself only shows the flag.
 */
#include "screens/settings/graphics/VSyncPanelScript.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

void VSyncPanelScript::Init() {
    Bind(Settings().VSyncButton, [this] { VSyncButtonTouched(); });
}

void VSyncPanelScript::Refresh() {
    SettingsPanelScript::SetCheckboxButtonChosenStyle(Settings().VSyncButton, Record().vsync);
}

void VSyncPanelScript::SetStrings() { SetUpper(Settings().VSyncButton, L::vSync); }

void VSyncPanelScript::VSyncButtonTouched() {
    Record().vsync = !Record().vsync;
    GCtrl::instance->SetVSync();
    MusicManager::PlayClick();
    // Comes after the flip, since the style is taken from the record.
    Refresh();
}

}  // namespace vantoro
