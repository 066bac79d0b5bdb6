#pragma once

#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/scene/Template.h"
#include "screens/ScreenType.h"

namespace vantoro {

class Button;
class CanvasGroup;
class ChooseGameModePanelScript;
class ChooseInfiniteGameModePanelScript;
class DefeatPanelScript;
class Label;
class PaintPanelScript;
class TimerCountdown;
class TrackChaptersLevelsPanelScript;
class TrackSuccessFailPanel;
class WorkshopPanelScript;
enum class LeaderboardBestDate;
enum class LostCause;

/// Knows which screen the player is on, and carries a run from screen to screen. Its body lies in
/// screens/flow/.
class ScreenCtrl : public Component {
public:
    static inline Ref<ScreenCtrl> instance;

    void Init(ScreenType screenInit);

    ScreenType CurrentScreen() const { return currentScreen; }
    /// The one way to change screens: leaves the old one, then enters the new.
    void SetCurrentScreen(ScreenType value);
    ScreenType PrevScreen() const { return prevScreen; }
    void SetPrevScreen(ScreenType value) { prevScreen = value; }
    void BackButtonTouched();

    // Time never stops: the vehicle is frozen instead. A request is applied by the next physics step.
    /// False while the vehicle is frozen.
    bool TimeScaleEnabled() const { return timeScaleEnabled; }
    void SetTimeScaleEnabled(bool enabled = true, bool resetPrevVelocity = false);
    void SetTimeScaleDisabled() { SetTimeScaleEnabled(false); }

    // These start a routine on this component that moves the focus, so a panel can call them as it opens.
    void SelectButtonLater(Ref<Button> button, int numberOfFramesDelay = 1);
    /// `timeDelay` is in real seconds.
    void SelectButtonLaterTime(Ref<Button> button, float timeDelay);

    // The menus.
    void SetActiveMainMenuScreenStuff(bool active);
    void SetActiveChooseGameModeScreenStuff(bool active);
    void SetActiveChooseInfiniteGameModeScreenStuff(bool active);
    void MainMenuSetStrings();
    void SetDiamondsButtonText();
    void SetDiamondsButtonRewardText();
    void SetAlphaForMainMenuUI(float alpha);
    Routine SetAlphaForMainMenuUIOverTime(float alpha, float time, float delay);
    void InfoButtonTouched();
    void BackButtonOnInfoScreenTouched();
    void SettingsButtonTouched();
    void WorkshopButtonTouched();
    void DiamondsButtonTouched();
    static std::string ChapterLevelGetNameFunc(int chapter, int level);

    // The tutorial.
    bool CheckIfEnableTutorial();
    void EnableTutorial(bool enabled);

    // Starting, pausing and leaving a run.
    void PlayButtonTouched();
    void RestartButtonTouched();
    void ResumeButtonTouched();
    void MainMenuButtonTouched();
    /// From a result screen to the main menu, by way of the choice screens.
    void HomeButtonTouched();
    void ChapterLevelInitDifficultyAction(int chapter, int level, InitialDifficulty initDifficulty);
    void CallRegenerateLevel(GameMode gameMode);
    void SetActivePlayScreen(bool active, bool restartGame);

    // Ending a run. Off the play screen the events do nothing.
    void TriggerWonEvent();
    void TriggerLostEvent(LostCause cause);
    /// Safe within a physics step: a later frame raises the event.
    void TriggerLostEventDelayed(LostCause cause);
    void TrySetNewBestScores();
    bool TryToRewriteBestResult(int distance, LeaderboardBestDate leaderboardBestDate);
    void ReviveInfiniteButtonTouched();
    void ReviveTrackButtonTouched();

    // Set by the scene.
    Ref<Button> PlayButton;  ///< On the infinite mode's choice screen.
    Ref<Button> PlayButtonMainMenu, SettingsButton, InfoButton, DiamondsButton;
    Ref<Label> DiamondsButtonText, DiamondsButtonRewardText;
    std::vector<Ref<SceneObject>> diamondsButtonRewardObjects;
    Ref<SceneObject> TitleObject;  ///< Stays when the idle main menu fades.
    Ref<CanvasGroup> mainMenuPanelCanvasGroup, workshopScreenPanelCanvasGroup;

    Ref<ChooseGameModePanelScript> chooseGameModePanelScript;
    Ref<ChooseInfiniteGameModePanelScript> chooseInfiniteGameModePanelScript;
    Ref<TrackChaptersLevelsPanelScript> trackChaptersLevelsPanelScript;
    Ref<DefeatPanelScript> defeatPanelScript;
    Ref<TrackSuccessFailPanel> trackSuccessFailPanel;
    Ref<WorkshopPanelScript> workshopPanelScript;
    Ref<PaintPanelScript> paintPanelScript;
    Ref<TimerCountdown> timerCountdown;
    Ref<SceneObject> BackButtonPauseObject, PauseScreenObject, SettingsScreenObject;
    Ref<SceneObject> SpeedObject, DistanceObject, DiamondObject;
    Template AdConsentPanelTemplate, AboutPanelTemplate, TutorialTouchPanelTemplate;

    // Made from the templates while their screens show.
    Ref<SceneObject> AdConsentPanel, AboutPanel, TutorialTouchPanel1, TutorialTouchPanel2;

    // Seconds, unless said otherwise.
    float timerDurationDefault = 0.65f;
    float triggerLostDelayedDelay = 0.1f;
    float disableAutoRotationOnMainMenuTime = 5, disableUITransparencyOnMainMenuTime = 5;
    float showTutorialDistanceLimit = 500;  ///< Metres.

    LostCause lostCause{};  ///< Of the last lost event.
    bool showedTutorial = false;

    void OnPhysicsStep(float step) override;
    void OnUpdate(float deltaTime) override;
    void OnApplicationPause(bool paused) override;

private:
    void InitButtons();
    void Leave(ScreenType screen, ScreenType next);
    void LeavePaintScreen();
    void Enter(ScreenType screen);
    void EnterLevelList();
    void EnterInfiniteChoice();
    void ChooseMusic();
    ScreenType BackTarget() const;
    bool BackPressed() const;
    bool ResultStillUnseen() const;

    void UpdateMainMenu();
    void WakeMainMenu();
    void RestartIdleTime();
    void UpdateAutoRotation();
    void FadeMainMenu(float alpha, float time, float delay);

    void UpdateTutorial();
    void EnterPlayScreen();
    void Pause();
    void HaltRun();
    void StartCountdown(float duration);
    void ReturnFromRun();
    static void CollapseMarks();

    void UpdateDelayedLoss(float deltaTime);
    void EnterResultScreen();
    void ShowInfiniteResult();
    void ShowTrackResult();
    bool ReviveIsOffered() const;
    void RewindForRevive();
    Routine SettleBehindResult();

    ScreenType currentScreen = ScreenType::MainMenuScreen, prevScreen = ScreenType::MainMenuScreen;
    bool hasPrevScreen = false, initialized = false;

    RoutineId lastSetAlphaForMainMenuUIRoutine;
    float lastTimeManuallyTouchedScreenOnMainMenuToDisableAutorotation = 0;
    float lastTimeManuallyTouchedScreenOnMainMenuToDisableUITransparency = 0;
    bool disabledAutoRotationOnMainMenu = false, madeUIOpaqueOnMainMenu = false;

    bool triggerLostDelayed = false;
    float triggerLostDelayedTime = 0;
    LostCause triggerLostDelayedCause{};

    bool timeScaleEnabled = true, setTimeScaleEnabled = true;
    Vec3 vehicleVelocityTemp, vehicleAngularVelocityTemp;
};

}  // namespace vantoro
