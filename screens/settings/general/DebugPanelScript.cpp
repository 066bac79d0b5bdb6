/*
 * Flips GCtrl's isDebug on a touch and makes the screen follow it. Refresh derives the checkbox,
 * the copy button, the switches and the log object from that one flag, so the row keeps no state
 * of its own to fall out of step.
 */
#include "screens/settings/general/DebugPanelScript.h"

#include "core/GCtrl.h"
#include "core/LogSaverAndSender.h"
#include "engine/ui/controls/Button.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

void DebugPanelScript::Init() {
    Bind(Settings().DebugButton, [this] { DebugButtonTouched(); });
    Bind(Settings().CopyLogsToClipboardButton, [] { LogSaverAndSender::instance->CopyLogsToClipboard(); });
}

void DebugPanelScript::Refresh() {
    const bool isDebug = GCtrl::instance->isDebug;
    SettingsPanelScript::SetCheckboxButtonChosenStyle(Settings().DebugButton, isDebug);
    Settings().CopyLogsToClipboardButton->GetObject().SetActive(isDebug);
    debugSwitches->SetActive(isDebug);
    LogSaverAndSender::instance->GetObject().SetActive(isDebug);
}

void DebugPanelScript::DebugButtonTouched() {
    GCtrl::instance->isDebug = !GCtrl::instance->isDebug;
    GCtrl::instance->SetDebugModeUI();
    MusicManager::PlayClick();
    // Last, since it reads the flag that was flipped above.
    Refresh();
}

}  // namespace vantoro
