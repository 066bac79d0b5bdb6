// The screen controller: winning and losing, the records they set, and the revive.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/record/LeaderboardUtility.h"
#include "engine/camera/CameraBrain.h"
#include "presentation/camera/CameraRigController.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/timer/TimerPanelScript.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "screens/results/DefeatPanelScript.h"
#include "screens/results/TrackSuccessFailPanel.h"
#include "services/analytics/Analytics.h"
#include "services/games/Achievements.h"
#include "track/LevelController.h"
#include "track/LostCause.h"

namespace vantoro {

using enum ScreenType;

namespace {

constexpr float kBalanceAfterOtherRows = 6.5f;  // In the result panel's delay units.

// The count stops at Global::kMostGamesPlayed instead of overflowing. Records that
// TrySetNewBestScores wrote to the same global beforehand go out with this save.
void CountGame(std::string_view outcome, std::string_view detail) {
    const auto& global = GCtrl::instance->global;
    AddSaturating(global->AmountOfGamesPlayed, 1, Global::kMostGamesPlayed);
    Analytics::gaLogEvent(outcome, detail, 1);
    Global::Save(global);
    Achievements::CheckAchievements();
}

/// Stores the time, pays the reward, and tells the panel of both.
void RecordWin(TrackSuccessFailPanel& panel, int chapter, int level, float time) {
    using namespace TrackLevelCompletionUtility;
    GCtrl& game = *GCtrl::instance;
    // The old best times must be read before SetBestLevelTime stores the new one. With an old best
    // of 62.4 and a time of 60.1 the comparison below is true; read afterwards, it would be 60.1 <
    // 60.1 and no win would count as faster.
    const bool completedBefore = checkIfLevelIsCompletedOnDifficulty(chapter, level, game.initialDifficulty(),
                                                                     panel.PrevBestTimeCurrentDifficulty);
    checkIfLevelIsCompletedOnAnyDifficulty(chapter, level, panel.PrevBestTimeAllDifficulties);
    SetBestLevelTime(chapter, level, game.initialDifficulty(), time);
    panel.DiamondReward =
        game.SetDiamondsWhenWonTrackMode(completedBefore, time < panel.PrevBestTimeCurrentDifficulty);
    panel.Success = true;
    panel.Time = time;
}

}  // namespace

void ScreenCtrl::TriggerWonEvent() {
    if (currentScreen != PlayScreen) return;
    GCtrl& game = *GCtrl::instance;
    if (ResultScreenOf(game.gameMode) != TrackSuccessFailScreen)
        throw std::invalid_argument("Won event for Infinity mode is wrong");

    const int chapter = game.TrackModeChapterChosen, level = game.TrackModeLevelChosen;
    // Comes before the screen change, because entering the result screen runs ShowTrackResult,
    // which reads the Success set here.
    RecordWin(*trackSuccessFailPanel, chapter, level, game.timerPanelScript->timePassed);
    game.timerPanelScript->StopTimer(true);
    SetCurrentScreen(TrackSuccessFailScreen);
    CountGame("Won", std::to_string(chapter) + "-" + std::to_string(level));
}

// What the result screen needs is settled before SetCurrentScreen: the distance is recorded before
// a rewind can move the vehicle, ReviveIsOffered reads lostCause, and a Success left true by an
// earlier win would rule out a revive. After the change, the guard at the top ignores further
// events until play resumes.
void ScreenCtrl::TriggerLostEvent(LostCause cause) {
    if (currentScreen != PlayScreen) return;
    GCtrl& game = *GCtrl::instance;
    if (game.gameMode == GameMode::Infinity) TrySetNewBestScores();
    triggerLostDelayed = false;
    lostCause = cause;
    game.timerPanelScript->StopTimer(true);
    game.timerPanelScript->UpdateTimerTextWithHighestPrecision();
    trackSuccessFailPanel->Success = false;
    SetCurrentScreen(ResultScreenOf(game.gameMode));
    CountGame("Lost", NameOf(cause));
}

void ScreenCtrl::TriggerLostEventDelayed(LostCause cause) {
    triggerLostDelayed = true;
    triggerLostDelayedTime = 0;
    triggerLostDelayedCause = cause;
}

// Counts only on the play screen, so a pause holds the wait and a resume continues it. With the
// default delay of 0.1 and frames of 0.04 seconds, the sum runs 0.04, 0.08, 0.12 and the third
// frame raises the event.
void ScreenCtrl::UpdateDelayedLoss(float deltaTime) {
    if (!triggerLostDelayed || currentScreen != PlayScreen) return;
    triggerLostDelayedTime += deltaTime;
    if (triggerLostDelayedTime >= triggerLostDelayedDelay) TriggerLostEvent(triggerLostDelayedCause);
}

void ScreenCtrl::TrySetNewBestScores() {
    using enum LeaderboardBestDate;
    const int distance = static_cast<int>(GCtrl::instance->distanceTravelled);
    // Goes from the widest period to the narrowest and stops at the first record beaten. With 900
    // as the best overall and 700 this month, a run of 800 fails the first test, rewrites the
    // month's record and ends there.
    for (LeaderboardBestDate period : {Overall, ThisMonth, ThisWeek, Today})
        if (TryToRewriteBestResult(distance, period)) return;
}

bool ScreenCtrl::TryToRewriteBestResult(int distance, LeaderboardBestDate leaderboardBestDate) {
    GCtrl& game = *GCtrl::instance;
    auto& records = game.global->leaderboardRecordList;
    LeaderboardRecord* best = LeaderboardUtility::ChooseBestResult(
        records, game.infinityMode, game.initialDifficulty(), leaderboardBestDate);
    // An equal distance is no new record. A beaten one is overwritten in place; an entry is added
    // only when none exists for this mode, difficulty and period.
    if (best && best->Distance >= distance) return false;
    if (!best)
        best = &records.emplace_back(
            LeaderboardRecord{.initialDifficulty = game.initialDifficulty(), .gameMode = game.infinityMode});
    best->Distance = distance;
    best->DateTimeTicks = LeaderboardUtility::NowTicks();
    return true;
}

void ScreenCtrl::EnterResultScreen() {
    GCtrl::instance->levelController->ResetFromDefeat();
    HaltRun();
    currentScreen == InfiniteDefeatScreen ? ShowInfiniteResult() : ShowTrackResult();
    CollapseMarks();
    StartRoutine(SettleBehindResult());
}

/// Holds the camera for two frames, so that it does not sweep after a vehicle that has been put back, and
/// then freezes the vehicle.
Routine ScreenCtrl::SettleBehindResult() {
    const ScreenType result = currentScreen;
    const auto brain = GCtrl::instance->cameraRigController->cameraBrain;
    brain->SetEnabled(false);
    co_await Frames(2);
    brain->SetEnabled(true);
    // Within the two frames the player may have left for a new run, which a freeze requested now
    // would halt.
    if (currentScreen == result) SetTimeScaleDisabled();
}

void ScreenCtrl::ShowInfiniteResult() {
    SetShown(true, defeatPanelScript);  // Before the rewind, so that it shows the distance reached.
    if (!ReviveIsOffered()) return defeatPanelScript->EndRunButtonTouched(kBalanceAfterOtherRows);
    RewindForRevive();
    defeatPanelScript->OfferRevive();
}

void ScreenCtrl::ShowTrackResult() {
    SetShown(true, trackSuccessFailPanel);
    // Success is tested first because after a win lostCause still holds the cause of an earlier
    // loss.
    if (trackSuccessFailPanel->Success || !ReviveIsOffered())
        return trackSuccessFailPanel->EndRunButtonTouched();
    RewindForRevive();
    trackSuccessFailPanel->OfferRevive();
}

bool ScreenCtrl::ReviveIsOffered() const {
    const GCtrl& game = *GCtrl::instance;
    // EnterPlayScreen raises RevivedTimesThisGameplay when play resumes from a result, so a run
    // gets one revive at most. The rewind needs the last good position to restart from.
    return (lostCause == LostCause::Fall || lostCause == LostCause::Collision) &&
           game.RevivedTimesThisGameplay == 0 && !game.ispc && game.HasLastGoodPosition();
}

void ScreenCtrl::RewindForRevive() {
    GCtrl::instance->RestartGameOnLastGoodPosition();
    // OnPhysicsStep acts only when state and request differ. After an earlier freeze both would be
    // false and the freed body would roll on; with true against false, the next step freezes it.
    timeScaleEnabled = true;  // The rewind frees the body even if it was frozen, so it must be frozen anew.
    SetTimeScaleDisabled();   // At once, or it could roll into a checkpoint that would then never count.
}

void ScreenCtrl::ReviveInfiniteButtonTouched() {
    SetShown(false, defeatPanelScript->reviveButton);
    SetCurrentScreen(PlayScreen);
}

void ScreenCtrl::ReviveTrackButtonTouched() {
    SetShown(false, trackSuccessFailPanel->reviveButton);
    SetCurrentScreen(PlayScreen);
}

}  // namespace vantoro
