/*
 * Coordinates the settings screen while its rows do the editing: it refreshes them, passes on new
 * texts and saves the record on closing or pausing. Init claims the shared instance through which
 * rows reach their widgets, so it has to run before any row's Init that uses them. Opening the
 * screen refreshes the rows and notes the camera zoom, and Close compares the record with that
 * note to decide whether to log a change.
 */
#include "screens/settings/SettingsPanelScript.h"

#include <fmt/core.h>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"
#include "screens/menus/PauseScreenPanelScript.h"
#include "screens/notices/AboutPanelScript.h"
#include "screens/settings/SettingsRow.h"
#include "services/analytics/Analytics.h"

namespace vantoro {

void SettingsPanelScript::Init() {
    if (!instance) instance = this;
    // A second panel finds the instance taken and destroys its own object, leaving the first in
    // use.
    if (instance != this) GetObject().Destroy();
}

void SettingsPanelScript::OnEnable() {
    RefreshRows();
    scrollView->SetOffset(0);
    GCtrl::instance->screenCtrl->SelectButtonLater(LanguageEnButton);
}

void SettingsPanelScript::OnFirstFrame() {
    PrivacyPolicyButton->onClick.Add(AboutPanelScript::OpenPrivacyPolicyLink);
    HideOtherBuildsRows();
    SetStrings();
}

// The game may never come back to close the screen.
void SettingsPanelScript::OnApplicationPause(bool paused) {
    if (paused) Global::Save(GCtrl::instance->global);
}

// Each of these rows shows on one kind of build only: fullscreen when ispc is true, the privacy
// button and the four in the loop when it is false.
void SettingsPanelScript::HideOtherBuildsRows() {
    const bool desktop = GCtrl::instance->ispc;
    FullscreenPanelObject->SetActive(desktop);
    PrivacyPolicyButton->GetObject().SetActive(!desktop);
    for (const auto& row :
         {adConsentPanelObject, orientationPanelObject, ControlsTouchTiltPanelObject, ResolutionPanelObject})
        row->SetActive(!desktop);
}

void SettingsPanelScript::RefreshRows() {
    // Moves with each call, even while the screen is closed. A zoom change refreshes just its own
    // row and leaves this note alone, so Close can still see the difference.
    cameraZoomTemp = GCtrl::instance->global->cameraZoom;
    for (const Ref<SettingsRow>& row : rows) row->Refresh();
}

void SettingsPanelScript::SetStrings() {
    // The pairs only refer to the labels and strings, and are used up within this call.
    const std::pair<const Ref<Label>&, const std::string&> texts[] = {
        {SettingsText, L::settings},
        {LanguageText, L::language},
        {AudioText, L::audio},
        {MusicText, L::music},
        {SoundText, L::sound},
        {ResolutionText, L::resolution},
        {AntialiasingText, L::antialiasing},
        {OrientationText, L::orientation},
        {PrivacyPolicyButton->label, L::privacyPolicy},
        {DebugButton->label, L::debug},
        {CopyLogsToClipboardButton->label, L::copyLogsToClipboard},
    };
    for (const auto& [label, text] : texts) label->SetText(Text::Upper(text));
    for (const Ref<SettingsRow>& row : rows) row->SetStrings();
    chooseInfiniteGameModePanelScript->SetStrings();
    pauseScreenPanelScript->SetStrings();
}

void SettingsPanelScript::SetBackButton() {
    constexpr Vec2 kCorners[] = {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTopLeft,
                                 Anchor::kTopRight};
    // The stored position is an index into kCorners, so the order of the corners must match its
    // values: 0 is bottom left and 3 is top right. A negative value becomes a huge index, fails
    // the check below and leaves the button where it is.
    const auto position = static_cast<std::size_t>(GCtrl::instance->global->pausePosition);
    if (position < std::size(kCorners)) PauseButton->Rect().Place(kCorners[position]);
}

void SettingsPanelScript::SetGooglePlayGamesScreen() {
    // The row for the games service may be absent, and then there is nothing to refresh.
    if (googlePlayGamesPanelScript) googlePlayGamesPanelScript->Refresh();
}

void SettingsPanelScript::Close() {
    const std::shared_ptr<Global>& global = GCtrl::instance->global;
    Global::Save(global);
    // Compared loosely because the zoom is a float moved in small steps: one step up and one down
    // may miss the old value by a rounding error, which should not be logged as a change.
    if (!Approximately(global->cameraZoom, cameraZoomTemp))
        Analytics::gaLogEvent("Camera zoom change", fmt::format("{:g}", global->cameraZoom), 1);
}

void SettingsPanelScript::SetButtonChosenStyle(const Ref<Button>& button, bool chosen) {
    button->chosen = chosen;
}

void SettingsPanelScript::SetCheckboxButtonChosenStyle(const Ref<Button>& button, bool chosen) {
    button->chosen = chosen;
}

}  // namespace vantoro
