// The screen controller: the main menu with its idle fade, and the screens that open from it.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "core/util/UIUtility.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/music/MusicManager.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/ChooseGameModePanelScript.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"
#include "screens/menus/TrackChaptersLevelsPanelScript.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "screens/notices/AboutPanelScript.h"
#include "screens/results/DefeatPanelScript.h"
#include "screens/results/TrackSuccessFailPanel.h"
#include "screens/workshop/WorkshopPanelScript.h"
#include "services/ads/GMA.h"
#include "track/LevelController.h"

namespace vantoro {

using enum ScreenType;

namespace {

// Seconds.
constexpr float kFocusDelay = 0.5f, kWakeDelay = 0.1f, kIdleFadeTime = 1.5f;

bool PlayerIsActive() {
    return Input::Released(MouseButton::Left) || Input::AnyHeld() || Input::LeftStick() != Vec2{} ||
           Input::RightStick() != Vec2{};
}

}  // namespace

// Binds each button to a member function through one table. The table reads the revive buttons out
// of the two result panels, so those panels and every button listed must be set before this runs.
void ScreenCtrl::InitButtons() {
    const std::pair<Ref<Button>, void (ScreenCtrl::*)()> handlers[] = {
        {InfoButton, &ScreenCtrl::InfoButtonTouched},
        {SettingsButton, &ScreenCtrl::SettingsButtonTouched},
        {PlayButton, &ScreenCtrl::PlayButtonTouched},
        {PlayButtonMainMenu, &ScreenCtrl::PlayButtonTouched},
        {DiamondsButton, &ScreenCtrl::DiamondsButtonTouched},
        {defeatPanelScript->reviveButton, &ScreenCtrl::ReviveInfiniteButtonTouched},
        {trackSuccessFailPanel->reviveButton, &ScreenCtrl::ReviveTrackButtonTouched},
    };
    for (const auto& [button, handler] : handlers) button->onClick.Add(*this, std::bind_front(handler, this));

    GCtrl& game = *GCtrl::instance;
    DiamondsButton->interactable = !game.ispc;
    // A rewarded revive goes to the play screen just as the revive buttons do; EnterPlayScreen
    // then recognises it by the result screen in prevScreen, counts it and starts the countdown.
    game.gma->OnSuccesfulRewardRevive.Add(*this, [this] { SetCurrentScreen(PlayScreen); });
    game.gma->OnSuccesfulRewardGetDiamonds.Add(*this, [] { GCtrl::instance->AddDiamondsPerV(); });
}

void ScreenCtrl::SetActiveMainMenuScreenStuff(bool active) {
    TitleObject->SetActive(active);
    SetShown(active, mainMenuPanelCanvasGroup, workshopPanelScript);
    // However it was left, the menu opens in full view and with all of its idle time ahead.
    lastSetAlphaForMainMenuUIRoutine.Stop();
    // Must follow the stop: a fade still running would write its own alpha over this 1 on a later
    // frame.
    SetAlphaForMainMenuUI(1);
    if (!active) return;
    RestartIdleTime();
    MainMenuSetStrings();
    SelectButtonLaterTime(PlayButtonMainMenu, kFocusDelay);
}

void ScreenCtrl::MainMenuSetStrings() {
    SetUpper(PlayButtonMainMenu->label, L::play);
    SetDiamondsButtonText();
}

void ScreenCtrl::SetDiamondsButtonText() {
    DiamondsButtonText->SetText(std::to_string(GCtrl::instance->global->d));
}

void ScreenCtrl::SetDiamondsButtonRewardText() {
    DiamondsButtonRewardText->SetText("+" + std::to_string(GCtrl::DPerV));
}

// Waking comes before the idle check, so input in this frame restarts the clock first. With the
// default 5 seconds, input last seen at 20 starts the fade at 25, and kIdleFadeTime ends it at
// about 26.5. The flag is cleared as the fade starts; otherwise each later frame would start it
// afresh and it would get nowhere.
void ScreenCtrl::UpdateMainMenu() {
    if (PlayerIsActive()) WakeMainMenu();
    UpdateAutoRotation();
    const float idle = Time::Game() - lastTimeManuallyTouchedScreenOnMainMenuToDisableUITransparency;
    if (madeUIOpaqueOnMainMenu && idle >= disableUITransparencyOnMainMenuTime) {
        madeUIOpaqueOnMainMenu = false;
        FadeMainMenu(0, kIdleFadeTime, 0);
    }
    if (Input::Pressed(GamepadButton::Start)) PlayButtonTouched();
}

void ScreenCtrl::WakeMainMenu() {
    // Passes once after a fade, since RestartIdleTime sets the flag again. Without this test a
    // held control would restart the fade in each frame, and its kWakeDelay would not run out.
    if (!madeUIOpaqueOnMainMenu) {
        FadeMainMenu(1, 0, kWakeDelay);
        // The group stops being interactable only when its alpha is exactly 0, so focus is given
        // back after a full fade but left alone after one cut short. kFocusDelay is longer than
        // kWakeDelay, so the group takes input again before the button is selected.
        if (!mainMenuPanelCanvasGroup->interactable) SelectButtonLaterTime(PlayButtonMainMenu, kFocusDelay);
    }
    RestartIdleTime();
}

void ScreenCtrl::RestartIdleTime() {
    madeUIOpaqueOnMainMenu = true;
    lastTimeManuallyTouchedScreenOnMainMenuToDisableUITransparency = Time::Game();
}

/// The camera stops circling for a while after the player has turned it by hand.
void ScreenCtrl::UpdateAutoRotation() {
    float& lastTouch = lastTimeManuallyTouchedScreenOnMainMenuToDisableAutorotation;
    const bool touched =
        Input::Released(MouseButton::Left) && !UIUtility::IsPointerOverUIObject(Input::MousePosition());
    const bool waitIsOver =
        disabledAutoRotationOnMainMenu && Time::Game() - lastTouch >= disableAutoRotationOnMainMenuTime;
    // A release outside the interface stops the rotation and restarts the wait; the end of the
    // wait turns it on again. With the default 5 seconds, releases at 10 and 12 let it resume at
    // 17. If both fall in one frame, the release wins.
    if (!touched && !waitIsOver) return;
    if (touched) lastTouch = Time::Game();
    disabledAutoRotationOnMainMenu = touched;
    GCtrl::instance->cameraRigController->SetMainMenuCameraAutoRotate(!touched);
}

void ScreenCtrl::FadeMainMenu(float alpha, float time, float delay) {
    lastSetAlphaForMainMenuUIRoutine.Stop();
    lastSetAlphaForMainMenuUIRoutine = StartRoutine(SetAlphaForMainMenuUIOverTime(alpha, time, delay));
}

Routine ScreenCtrl::SetAlphaForMainMenuUIOverTime(float alpha, float time, float delay) {
    const float startAlpha = mainMenuPanelCanvasGroup->alpha, startTime = Time::Game();
    co_await RealSeconds(delay);
    while (Time::Game() - startTime < time) {
        SetAlphaForMainMenuUI(Lerp(startAlpha, alpha, (Time::Game() - startTime) / time));
        co_await NextFrame();
    }
    // Sets the exact target, which the last step of the loop need not hit: SetAlphaForMainMenuUI
    // compares with 0, so a menu left at 0.01 would still take input. With a time of 0 the loop is
    // skipped and this is the only change.
    SetAlphaForMainMenuUI(alpha);
}

void ScreenCtrl::SetAlphaForMainMenuUI(float alpha) {
    for (const Ref<CanvasGroup>& group : {mainMenuPanelCanvasGroup, workshopScreenPanelCanvasGroup}) {
        if (!group) continue;
        group->alpha = alpha;
        group->interactable = alpha != 0;
    }
}

void ScreenCtrl::SettingsButtonTouched() {
    SetCurrentScreen(SettingsScreen);
    BackButtonPauseObject->SetActive(false);
    PauseScreenObject->SetActive(false);
    SettingsScreenObject->SetActive(true);
    MusicManager::PlayClick();
}

void ScreenCtrl::InfoButtonTouched() {
    SetCurrentScreen(AboutScreen);
    AboutPanel = AboutPanelTemplate.Instantiate(&GCtrl::instance->UICanvas->GetObject());
    AboutPanel->Get<AboutPanelScript>()->BackButton->onClick.Add(*this,
                                                                 [this] { BackButtonOnInfoScreenTouched(); });
    MusicManager::PlayClick();
}

void ScreenCtrl::BackButtonOnInfoScreenTouched() {
    if (AboutPanel) AboutPanel->Destroy();
    AboutPanel = nullptr;
    SetCurrentScreen(prevScreen);
}

void ScreenCtrl::WorkshopButtonTouched() { SetCurrentScreen(WorkshopScreen); }

void ScreenCtrl::DiamondsButtonTouched() {
    // Only asks for the video. The diamonds come later, from the OnSuccesfulRewardGetDiamonds
    // handler set in InitButtons.
    GCtrl::instance->ShowRewardReviveVideo(RewardedAdType::GetDiamonds);
}

void ScreenCtrl::SetActiveChooseGameModeScreenStuff(bool active) {
    SetShown(active, chooseGameModePanelScript);
}

void ScreenCtrl::SetActiveChooseInfiniteGameModeScreenStuff(bool active) {
    SetShown(active, chooseInfiniteGameModePanelScript);
}

void ScreenCtrl::EnterInfiniteChoice() {
    workshopPanelScript->CheckCurrentVehicle();
    SetActiveChooseInfiniteGameModeScreenStuff(true);
    // Only a finished or paused run needs resetting here; coming from another menu, the track and
    // the vehicle are left as they are.
    if (prevScreen == InfiniteDefeatScreen || prevScreen == PlayPausedScreen) ReturnFromRun();
}

void ScreenCtrl::EnterLevelList() {
    workshopPanelScript->CheckCurrentVehicle();
    const int chapter = GCtrl::instance->TrackModeChapterChosen = 0;
    SetShown(true, trackChaptersLevelsPanelScript);
    // Emptied first, or each visit would add its items to those of the last. The items are given
    // ChapterLevelInitDifficultyAction as their callback, which starts the chosen level.
    trackChaptersLevelsPanelScript->ClearLevelsList();
    trackChaptersLevelsPanelScript->CreateLevelItems(
        TrackLevelCompletionUtility::LevelCount(chapter), chapter, ChapterLevelGetNameFunc,
        std::bind_front(&ScreenCtrl::ChapterLevelInitDifficultyAction, this));
    if (prevScreen == TrackSuccessFailScreen || prevScreen == PlayPausedScreen) ReturnFromRun();
}

std::string ScreenCtrl::ChapterLevelGetNameFunc(int chapter, int level) {
    if (chapter != 0) throw NotImplementedError("chapter: " + std::to_string(chapter));
    return GCtrl::instance->levelController->GetLevelRoomSOCOllectionForChapter(0)
        .levelRoomSOListWeighted.at(level)
        .name;
}

}  // namespace vantoro
