// The screen controller: starting, pausing and leaving a run, and the freeze that stands in for stopping
// time.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/physics/RigidBody.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/music/MusicManager.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/timer/TimerCountdown.h"
#include "screens/hud/timer/TimerPanelScript.h"
#include "services/analytics/Analytics.h"
#include "track/LevelController.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/effects/Skidmarks.h"

namespace vantoro {

using enum ScreenType;

namespace {

// Seconds. The delay lets a vehicle that has just been placed take a few steps, and the camera find it.
constexpr float kCountdownDelay = 0.035f, kCountdownAfterResult = 2;

}  // namespace

// Serves the play buttons of the main menu and of the infinite choice; the current screen decides
// which step follows. A screen without a step here throws before the click is played.
void ScreenCtrl::PlayButtonTouched() {
    if (currentScreen == MainMenuScreen) {
        SetCurrentScreen(ChooseGameModeScreen);
    } else if (currentScreen == ChooseInfiniteGameModeScreen || currentScreen == ChooseTrackLevelScreen) {
        SetCurrentScreen(PlayScreen);
        CallRegenerateLevel(GCtrl::instance->gameMode);
    } else {
        throw NotImplementedError("currentScreen: " + NameOf(currentScreen));
    }
    MusicManager::PlayClick();
}

void ScreenCtrl::ChapterLevelInitDifficultyAction(int chapter, int level, InitialDifficulty initDifficulty) {
    GCtrl& game = *GCtrl::instance;
    // The choice must be stored before the restart, which generates the level at once.
    game.SetInitialDifficulty(initDifficulty);
    game.TrackModeChapterChosen = chapter;
    game.TrackModeLevelChosen = level;
    RestartButtonTouched();
}

void ScreenCtrl::RestartButtonTouched() {
    GCtrl& game = *GCtrl::instance;
    SetCurrentScreen(PlayScreen);
    CallRegenerateLevel(game.gameMode);
    // Must follow the screen change: coming from a result, EnterPlayScreen counts a revive, and
    // this restart sets that count back to 0.
    game.RestartGame(true);
    CollapseMarks();
    SetTimeScaleEnabled(true, true);
}

void ScreenCtrl::CallRegenerateLevel(GameMode gameMode) {
    GCtrl& game = *GCtrl::instance;
    // A loss still waiting from the old run would otherwise end the new one.
    triggerLostDelayed = false;
    game.SetDifficultyAccordingToSettings(gameMode);  // The rooms are chosen by it.
    game.levelController->RegenerateLevel(gameMode);
    Analytics::gaLogEvent("Visual style: " + std::to_string(game.global->visualStyleIndex));
}

void ScreenCtrl::EnterPlayScreen() {
    GCtrl& game = *GCtrl::instance;
    game.cameraRigController->SetPlayModeColliderEnabled(false);
    game.cameraRigController->SetGameMode(CameraRigController::GameMode::Play);
    // prevScreen tells the three ways in apart: a choice screen starts a new run, the pause
    // resumes with the short countdown, and a result means a revive with the longer one. Another
    // origin only brings up the play view.
    const bool newRun = prevScreen == ChooseInfiniteGameModeScreen || prevScreen == ChooseTrackLevelScreen;
    SetActivePlayScreen(true, newRun);

    if (newRun) {
        CheckIfEnableTutorial();
    } else if (prevScreen == PlayPausedScreen) {
        StartCountdown(timerDurationDefault);
    } else if (prevScreen == InfiniteDefeatScreen || prevScreen == TrackSuccessFailScreen) {
        game.levelController->ResetFromDefeat();
        ++game.RevivedTimesThisGameplay;  // Playing again sets it back to 0 straight after this.
        StartCountdown(kCountdownAfterResult);
    }
}

void ScreenCtrl::SetActivePlayScreen(bool active, bool restartGame) {
    GCtrl& game = *GCtrl::instance;
    const bool racing = game.gameMode == GameMode::Track;
    for (const auto& panel : {SpeedObject, DistanceObject, BackButtonPauseObject}) panel->SetActive(active);
    DiamondObject->SetActive(active && !racing);

    TimerPanelScript& timer = *game.timerPanelScript;
    active ? timer.StartTimer(restartGame) : timer.PauseTimer(true);
    // The timer is started in both modes but kept in view only on a track, so Infinity hides it
    // again at once.
    if (!active || !racing) timer.Hide();
    if (restartGame) game.RestartGame(false);
}

void ScreenCtrl::StartCountdown(float duration) {
    timerCountdown->StartTimer321(duration, true, kCountdownDelay, true);
}

void ScreenCtrl::Pause() {
    SetCurrentScreen(PlayPausedScreen);
    SetTimeScaleDisabled();
    HaltRun();
}

/// What a pause and a result have in common.
void ScreenCtrl::HaltRun() {
    HoverCarControlCustom3& vehicle = *GCtrl::instance->hoverCarControlCustom3;
    vehicle.DisableTireScreenAudioIfItIsOn();
    vehicle.DisableEngineAudioIfItIsOn();
    SetActivePlayScreen(false, false);
    // A pause during a countdown must end it, or it would go on counting behind the pause screen;
    // resuming starts a new one.
    timerCountdown->StopTimer321();
}

void ScreenCtrl::ResumeButtonTouched() { SetCurrentScreen(PlayScreen); }

/// The run stood still while the game was away; a countdown under way, such as a revive's, goes on.
void ScreenCtrl::OnApplicationPause(bool paused) {
    if (!paused && currentScreen == PlayScreen && !timerCountdown->Counting())
        StartCountdown(timerDurationDefault);
}

void ScreenCtrl::MainMenuButtonTouched() { SetCurrentScreen(ChoiceScreenOf(GCtrl::instance->gameMode)); }

void ScreenCtrl::HomeButtonTouched() {
    // Going by way of the choice screen is what resets the run: EnterInfiniteChoice and
    // EnterLevelList find the result in prevScreen and call ReturnFromRun.
    MainMenuButtonTouched();
    SetCurrentScreen(ChooseGameModeScreen);
    SetCurrentScreen(MainMenuScreen);
}

/// The menus always show the vehicle standing at the start of a fresh infinite track.
void ScreenCtrl::ReturnFromRun() {
    GCtrl& game = *GCtrl::instance;
    // Clears the stored velocities, so a frozen vehicle is released standing still rather than at
    // the speed it had in the run.
    SetTimeScaleEnabled(true, true);
    CallRegenerateLevel(GameMode::Infinity);
    game.RestartGame(true);
    CollapseMarks();
    game.cameraRigController->SetGameMode(CameraRigController::GameMode::MainMenu);
    game.hoverCarControlCustom3->SetAutoacceleration(false);
}

void ScreenCtrl::CollapseMarks() {
    const GCtrl& game = *GCtrl::instance;
    for (const auto& marks : {game.SkidmarksController, game.SpeedTrailSkidmarksController})
        if (marks) marks->MakeAllMarksConvergeIntoPoint();
}

void ScreenCtrl::SetTimeScaleEnabled(bool enabled, bool resetPrevVelocity) {
    if (resetPrevVelocity) vehicleVelocityTemp = vehicleAngularVelocityTemp = {};
    // Only records the request. Of several made between two physics steps the last one counts, and
    // one that matches the present state changes nothing on the body.
    setTimeScaleEnabled = enabled;
}

void ScreenCtrl::OnPhysicsStep(float) {
    // Acting on a repeated freeze would read a body already held still and overwrite the stored
    // velocities. A vehicle frozen at a speed of 12 gets 12 back on release, or 0 if
    // resetPrevVelocity cleared it in between.
    if (timeScaleEnabled == setTimeScaleEnabled) return;
    timeScaleEnabled = setTimeScaleEnabled;
    RigidBody& body = *GCtrl::instance->hoverCarControlCustom3->m_body;
    if (timeScaleEnabled) {
        body.SetKinematic(false);
        body.SetVelocity(vehicleVelocityTemp);
        body.SetAngularVelocity(vehicleAngularVelocityTemp);
    } else {
        // Read before the body turns kinematic, while it still has the velocities of the run.
        vehicleVelocityTemp = body.Velocity();
        vehicleAngularVelocityTemp = body.AngularVelocity();
        body.SetKinematic(true);
    }
}

}  // namespace vantoro
