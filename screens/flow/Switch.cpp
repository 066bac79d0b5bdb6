// The screen controller: leaving and entering screens, and the way back from each.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Canvas.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/music/MusicManager.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/TrackChaptersLevelsPanelScript.h"
#include "screens/results/DefeatPanelScript.h"
#include "screens/results/TrackSuccessFailPanel.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/workshop/PaintPanelScript.h"
#include "screens/workshop/WorkshopPanelScript.h"
#include "services/ServiceScreen.h"
#include "services/analytics/Analytics.h"
#include "vehicle/VehicleControls.h"

namespace vantoro {

using enum ScreenType;

namespace {

CameraRigController& Rig() { return *GCtrl::instance->cameraRigController; }

// The new panel becomes a child of the canvas's object. The reference goes back to the caller,
// which has to keep it if the panel is to be destroyed later, as Enter does with AdConsentPanel.
SceneObject& OpenOnCanvas(const Template& panel) {
    return panel.Instantiate(&GCtrl::instance->UICanvas->GetObject());
}

// The button is looked at only after the wait, because in the meantime it may have been destroyed
// or hidden.
Routine SelectAfter(Wait wait, Ref<Button> button) {
    co_await wait;
    // The player has moved on already. A button still fading in takes the focus as it comes into sight.
    if (!button || !(button->IsUsable() || button->IsAppearing())) co_return;
    Ui::ClearSelection();
    button->Select();
}

}  // namespace

// A second controller destroys its own object and returns before it touches anything, so the first
// one stays in `instance` with its state unchanged.
void ScreenCtrl::Init(ScreenType screenInit) {
    if (instance && instance != this) return GetObject().Destroy();
    instance = this;
    GetObject().KeepAcrossScenes();
    Input::ForgetEarlierInput();  // Given while the game was loading, it was not meant for the main menu.
    InitButtons();
    SetDiamondsButtonRewardText();
    for (const auto& decoration : diamondsButtonRewardObjects) decoration->SetActive(!GCtrl::instance->ispc);
    // This has to come before `initialized` is set: SetCurrentScreen then skips its test for an
    // unchanged screen, so the first screen is entered even if currentScreen already holds that
    // value.
    SetCurrentScreen(screenInit);
    initialized = true;
}

// Leaves the old screen, records the new one, then enters it. The order matters: Leave still finds
// the old value in currentScreen, while ChooseMusic and Enter already work with the new one. Enter
// may call this method again, so currentScreen can differ from `value` afterwards, and the last
// step therefore reads currentScreen.
void ScreenCtrl::SetCurrentScreen(ScreenType value) {
    if (initialized && value == currentScreen) return;
    // On the first call there is no earlier screen, so the new one stands in for it. Starting with
    // MainMenuScreen thus runs Leave for the main menu first, which switches its objects off, and
    // then Enter, which switches them on.
    prevScreen = std::exchange(hasPrevScreen, true) ? currentScreen : value;
    Leave(prevScreen, value);
    currentScreen = value;
    if (prevScreen == PaintScreen) LeavePaintScreen();  // The camera rig must see the new screen.

    Analytics::gaLogScreen(NameOf(value));
    ChooseMusic();
    Enter(value);
    if (MusicManager::instance)  // Entering may have led on to the tutorial.
        MusicManager::instance->setMusicLowpassed(currentScreen != MainMenuScreen &&
                                                  currentScreen != PlayScreen);
}

// Takes down what belongs to `screen`. PaintScreen has no case here because LeavePaintScreen
// handles it once currentScreen has changed.
void ScreenCtrl::Leave(ScreenType screen, ScreenType next) {
    switch (screen) {
        case MainMenuScreen: return SetActiveMainMenuScreenStuff(false);
        case ChooseGameModeScreen: return SetActiveChooseGameModeScreenStuff(false);
        case ChooseInfiniteGameModeScreen: return SetActiveChooseInfiniteGameModeScreenStuff(false);
        case ChooseTrackLevelScreen: return SetShown(false, trackChaptersLevelsPanelScript);
        case TutorialScreen: return EnableTutorial(false);
        case PlayScreen: return Rig().SetPlayModeColliderEnabled(true);
        case PlayPausedScreen: return PauseScreenObject->SetActive(false);
        case InfiniteDefeatScreen: return SetShown(false, defeatPanelScript);
        case TrackSuccessFailScreen: return SetShown(false, trackSuccessFailPanel);
        case SettingsScreen:
            SettingsScreenObject->SetActive(false);
            return GCtrl::instance->settingsPanelScript->Close();
        case ConsentPersonalizedAdsScreen:
            // Leave also runs for the very first screen, before Enter has opened a panel, so there
            // may be nothing to destroy.
            if (AdConsentPanel) AdConsentPanel->Destroy();
            // Leaving the screen is what counts as having shown it, whatever the answer was. The
            // flag is set before the save so that the saved record contains it.
            GCtrl::instance->global->consentPersonalizedAdsShown = true;
            Global::Save(GCtrl::instance->global);
            return;
        case WorkshopScreen:
            // Painting goes on in the workshop's camera mode, so the mode ends only when the
            // player leaves for some other screen.
            if (next != PaintScreen) Rig().SetWorkshopCameraMode(false);
            return SetShown(false, workshopPanelScript);
        default: return;
    }
}

// Undoes the PaintScreen case of Enter. The follow offset call is the same in both places and
// takes no argument; what differs is the value of currentScreen.
void ScreenCtrl::LeavePaintScreen() {
    Rig().ChangeFollowObjectMainMenuFollowOffset();
    Rig().SetMainMenuCameraAutoRotate(true);
    SetShown(false, paintPanelScript);
}

// Runs when currentScreen already holds `screen`. A screen without a case needs no step here.
void ScreenCtrl::Enter(ScreenType screen) {
    GCtrl& game = *GCtrl::instance;
    switch (screen) {
        case MainMenuScreen:
            SetActiveMainMenuScreenStuff(true);
            return Rig().SetGameMode(CameraRigController::GameMode::MainMenu);
        case ChooseGameModeScreen: return SetActiveChooseGameModeScreenStuff(true);
        case ChooseInfiniteGameModeScreen: return EnterInfiniteChoice();
        case ChooseTrackLevelScreen: return EnterLevelList();
        case TutorialScreen: return EnableTutorial(true);
        case PlayScreen: return EnterPlayScreen();
        case PlayPausedScreen: return PauseScreenObject->SetActive(true);
        case InfiniteDefeatScreen:
        case TrackSuccessFailScreen: return EnterResultScreen();
        case ConsentPersonalizedAdsScreen: AdConsentPanel = OpenOnCanvas(AdConsentPanelTemplate); return;
        case FailedToLoadSettingsScreen:
            game.failedLoadSettingsPanel = OpenOnCanvas(game.failedLoadSettingsPanelTemplate);
            return;
        case WorkshopScreen: Rig().SetWorkshopCameraMode(true); return SetShown(true, workshopPanelScript);
        case PaintScreen:
            Rig().ChangeFollowObjectMainMenuFollowOffset();
            Rig().SetMainMenuCameraAutoRotate(false);
            return SetShown(true, paintPanelScript);
        default: return;
    }
}

// Screens that are not listed keep the music that is playing. Pausing a run therefore stays with
// the Game music, and settings opened from the main menu stay with Intro.
void ScreenCtrl::ChooseMusic() {
    if (!MusicManager::instance) return;
    switch (currentScreen) {
        case PlayScreen: return MusicManager::instance->setMusic(MusicManager::Music::Game);
        case MainMenuScreen:
        case ChooseGameModeScreen:
        case ChooseInfiniteGameModeScreen:
        case ChooseTrackLevelScreen: return MusicManager::instance->setMusic(MusicManager::Music::Intro);
        default: return;
    }
}

// At most one of the branches runs in a frame. Back is tested before the tutorial, so an Escape
// press there goes through BackTarget and is not also taken by UpdateTutorial as a key that starts
// the run. A delayed loss is updated first, even while a service screen is showing.
void ScreenCtrl::OnUpdate(float deltaTime) {
    if (!initialized) return;
    UpdateDelayedLoss(deltaTime);
    if (ServiceScreen::Showing())
        RestartIdleTime();  // It takes all input, and the menu must still be there when it closes.
    else if (BackPressed()) {
        // A press that comes too early is dropped, not kept for later.
        if (!ResultStillUnseen()) BackButtonTouched();
    } else if (currentScreen == MainMenuScreen)
        UpdateMainMenu();
    else if (currentScreen == TutorialScreen)
        UpdateTutorial();
}

bool ScreenCtrl::BackPressed() const {
    return Input::Pressed(Key::Escape) || GCtrl::instance->vehicleControls->UI().Cancel().Triggered();
}

/// Back ends the run on a result screen, so like the screen's buttons it waits until the screen can be seen.
bool ScreenCtrl::ResultStillUnseen() const {
    if (currentScreen == InfiniteDefeatScreen) return Ui::IsAppearing(defeatPanelScript->GetObject());
    if (currentScreen == TrackSuccessFailScreen) return Ui::IsAppearing(trackSuccessFailPanel->GetObject());
    return false;
}

// The order of the tests matters. The workshop's confirmation panel is no screen of its own, so
// currentScreen does not reveal it; it is asked first, and back then means cancel. On the defeat
// screen, back ends the run as long as the continue button is active, and only after that does it
// lead to another screen.
void ScreenCtrl::BackButtonTouched() {
    if (workshopPanelScript->AreYouSurePanel->ActiveInScene())
        workshopPanelScript->AreYouSureCancelButtonTouched();
    else if (currentScreen == MainMenuScreen)
        Engine::Current().Quit();
    else if (currentScreen == PlayScreen)
        Pause();
    else if (currentScreen == AboutScreen)
        BackButtonOnInfoScreenTouched();
    else if (currentScreen == InfiniteDefeatScreen &&
             defeatPanelScript->continueButton->GetObject().ActiveSelf())
        defeatPanelScript->EndRunButtonTouched(1);
    else
        SetCurrentScreen(BackTarget());
}

// Most screens have one fixed way back. Those that can be opened from two places return to
// prevScreen, which remembers a single step.
ScreenType ScreenCtrl::BackTarget() const {
    // Any other predecessor throws, so a new way into one of these screens has to be added here
    // too.
    const auto openedFrom = [this](ScreenType one, ScreenType other) {
        if (prevScreen != one && prevScreen != other) throw NotImplementedError();
        return prevScreen;
    };
    switch (currentScreen) {
        case TutorialScreen:
        case PlayPausedScreen: return PlayScreen;
        case ChooseGameModeScreen: return MainMenuScreen;
        case ChooseInfiniteGameModeScreen:
        case ChooseTrackLevelScreen: return ChooseGameModeScreen;
        case InfiniteDefeatScreen: return ChooseInfiniteGameModeScreen;
        case TrackSuccessFailScreen: return ChooseTrackLevelScreen;
        case SettingsScreen: return openedFrom(MainMenuScreen, PlayPausedScreen);
        case WorkshopScreen:
            // After main menu, workshop, paint and back, prevScreen is PaintScreen and no longer
            // tells who opened the workshop. Returning it would send the player back and forth
            // between the two screens, so the main menu is the target.
            return prevScreen == PaintScreen ? MainMenuScreen : openedFrom(MainMenuScreen, PlayPausedScreen);
        case PaintScreen: return openedFrom(MainMenuScreen, WorkshopScreen);
        // SetCurrentScreen ignores a change to the current screen, so back does nothing here.
        default: return currentScreen;  // A question that has to be answered.
    }
}

// Each call starts a routine of its own and cancels no earlier one, so when several are pending,
// the last to finish decides the selection.
void ScreenCtrl::SelectButtonLater(Ref<Button> button, int numberOfFramesDelay) {
    StartRoutine(SelectAfter(Frames(numberOfFramesDelay), button));
}

// The same as SelectButtonLater, but the wait is in real seconds and so does not depend on the
// frame rate.
void ScreenCtrl::SelectButtonLaterTime(Ref<Button> button, float timeDelay) {
    StartRoutine(SelectAfter(RealSeconds(timeDelay), button));
}

}  // namespace vantoro
