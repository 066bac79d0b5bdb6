/*
 * Connects the buttons for sign-in, achievements and cloud saves to GPG, and draws the section
 * from the sign-in state, the record's autosave flag and whether the overwrite question is open.
 * SetGooglePlayGamesScreen redraws everything, while opening or closing the question redraws only
 * its own part. Overwriting the cloud save takes two clicks: the first opens the question and the
 * confirm button sends the save.
 */
#include "screens/services/GooglePlayGamesPanelScript.h"

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "services/games/GPG.h"

namespace vantoro {

void GooglePlayGamesPanelScript::Init() {
    GPGSignInButton->interactable = Platform::IsPhone();
    notAvailableText->GetObject().SetActive(!Platform::IsPhone());
    // Off a phone no handler is bound, and the disabled sign-in button stays beside the note.
    if (!Platform::IsPhone()) return;
    Bind(GPGSignInButton, GPG::SignIn);
    Bind(GPGLeaderboardsButton, GPG::ShowLeaderboards);
    Bind(GPGAchievementsButton, GPG::ShowAchievements);
    Bind(GPGLoadCloudSaveButton, GPG::CloudSavesShowSelectUI);
    Bind(GPGCloudAutoSaveButton, [this] { ToggleAutosave(); });
    Bind(GPGCloudHardSaveButton, [this] { ChangeHardSaveConfirmationDialog(); });
    Bind(ButtonCloudHardSaveConfirm, [this] { ConfirmHardSave(); });
    // Cancel can share the toggle that opens the question, because the flag is true while the
    // question is shown.
    Bind(ButtonCloudHardSaveCancel, [this] { ChangeHardSaveConfirmationDialog(); });
    Bind(GPGCloudAutoSaveHintButton, [] { Toast::Show(L::CloudAutoSaveHint); });
    Bind(GPGCloudHardSaveHintButton, [] { Toast::Show(L::OverwriteCloudSaveHint); });
}

void GooglePlayGamesPanelScript::SetGooglePlayGamesScreen() {
    const bool signedIn = GPG::isSigned();
    SetLabels(signedIn);
    GPGSignInDescription->GetObject().SetActive(!signedIn);
    GPGAchievementsButton->GetObject().SetActive(signedIn);
    GPGLeaderboardsButton->GetObject().SetActive(false);  // The game reports no scores.
    GPGLoadCloudSaveButton->GetObject().SetActive(signedIn);
    GPGCloudAutoSaveButtonContainer->SetActive(signedIn);
    SetHardSaveConfirmationDialogUI();
}

void GooglePlayGamesPanelScript::SetLabels(bool signedIn) {
    SetUpper(GooglePlayText, texts["gameService"]);
    SetUpper(GPGSignInDescription, L::RequiredForAchievementsAndCloudSaves);
    SetUpper(notAvailableText, texts["notAvailable"]);
    SetUpper(GPGSignInButton, signedIn ? L::SignOut : L::SignIn);
    SetUpper(GPGAchievementsButton, L::Achievements);
    SetUpper(GPGLeaderboardsButton, L::Leaderboards);
    SetUpper(GPGLoadCloudSaveButton, L::LoadCloudSave);
    // The label itself carries the on or off state, so a change of the flag shows only after the
    // labels are set again.
    SetUpper(GPGCloudAutoSaveButton, L::CloudAutoSave + " - " + (Record().cloudAutosave ? L::on : L::off));
    SetUpper(GPGCloudHardSaveButton, L::OverwriteCloudSave);
}

void GooglePlayGamesPanelScript::SetHardSaveConfirmationDialogUI() {
    SetUpper(ButtonCloudHardSaveConfirm, L::yes);
    SetUpper(ButtonCloudHardSaveCancel, L::cancel);
    SetUpper(HardCloudSaveConfirmationText, L::hardSaveConfirmQuestion);
    // At most one of the two containers shows: signed in, the flag picks the question or the
    // button; signed out, both are hidden and the flag stays as it is.
    CloudHardSaveConfirmationContainer->SetActive(GPG::isSigned() && showHardSaveConfirmationDialog);
    GPGCloudHardSaveButtonContainer->SetActive(GPG::isSigned() && !showHardSaveConfirmationDialog);
}

void GooglePlayGamesPanelScript::ChangeHardSaveConfirmationDialog() {
    showHardSaveConfirmationDialog = !showHardSaveConfirmationDialog;
    // The containers switch before the selection moves, so that it lands on a button now on show.
    // Opening selects Cancel, so a repeated Enter does not overwrite the cloud save.
    SetHardSaveConfirmationDialogUI();
    (showHardSaveConfirmationDialog ? ButtonCloudHardSaveCancel : GPGCloudHardSaveButton)->Select();
}

void GooglePlayGamesPanelScript::ToggleAutosave() {
    Record().cloudAutosave = !Record().cloudAutosave;
    SetGooglePlayGamesScreen();
    // This row saves at once instead of leaving it to the closing of the settings screen.
    Global::Save(GCtrl::instance->global, true, false);
}

void GooglePlayGamesPanelScript::ConfirmHardSave() {
    GPG::SaveGlobalToCloud(GCtrl::instance->global, true);
    // The flag is still true at this point, so the toggle closes the question. No result of the
    // save is looked at first.
    ChangeHardSaveConfirmationDialog();
}

}  // namespace vantoro
