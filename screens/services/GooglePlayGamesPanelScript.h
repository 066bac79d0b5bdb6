#pragma once

#include "screens/settings/SettingsRow.h"
#include "services/ServiceTexts.h"

namespace vantoro {

class Label;

/// The settings screen's section for the games service.
class GooglePlayGamesPanelScript : public SettingsRow {
public:
    /// Shows what the sign-in state allows.
    void SetGooglePlayGamesScreen();
    void SetHardSaveConfirmationDialogUI();
    /// Opens or closes the question before the cloud copy is overwritten.
    void ChangeHardSaveConfirmationDialog();

    Ref<Label> GooglePlayText, GPGSignInDescription, HardCloudSaveConfirmationText;
    Ref<Label> notAvailableText;  ///< Says why a desktop cannot sign in.
    Ref<Button> GPGSignInButton, GPGAchievementsButton, GPGLeaderboardsButton, GPGLoadCloudSaveButton;
    Ref<Button> GPGCloudAutoSaveButton, GPGCloudAutoSaveHintButton;
    Ref<Button> GPGCloudHardSaveButton, GPGCloudHardSaveHintButton;
    Ref<Button> ButtonCloudHardSaveConfirm, ButtonCloudHardSaveCancel;
    Ref<SceneObject> GPGCloudAutoSaveButtonContainer, GPGCloudHardSaveButtonContainer,
        CloudHardSaveConfirmationContainer;

    void Init() override;
    void Refresh() override { SetGooglePlayGamesScreen(); }
    void SetStrings() override { SetGooglePlayGamesScreen(); }

private:
    void SetLabels(bool signedIn);
    void ToggleAutosave();
    void ConfirmHardSave();

    ServiceTexts texts;
    bool showHardSaveConfirmationDialog = false;
};

}  // namespace vantoro
