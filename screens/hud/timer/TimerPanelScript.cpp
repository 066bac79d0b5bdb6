/*
 * Counts race time while `mode` is Play and compares it with the best time. Pausing keeps the time
 * and stopping clears it, and ResumeTimer uses that difference to choose between going on and
 * starting again from 0. StartTimer also looks up the best time anew, so the level and difficulty
 * must be chosen before it.
 */
#include "screens/hud/timer/TimerPanelScript.h"

#include "core/GCtrl.h"
#include "core/util/StringUtility.h"
#include "screens/PanelTools.h"
#include "screens/menus/TrackLevelCompletionUtility.h"

namespace vantoro {
namespace {

void WriteTime(Label& label, float time) { label.SetText(StringUtility::FloatTimeToCharArray(time, false)); }

}  // namespace

void TimerPanelScript::OnUpdate(float deltaTime) {
    if (mode != Mode::Play) return;
    timePassed += deltaTime;
    // The time advances even when the label is not live; only the writing is skipped.
    if (timerText->IsLive()) WriteTime(*timerText, timePassed);
    // With a best time of 60, the colour changes once 60 seconds have passed.
    if (bestTime > 0) timerText->color = bestTime > timePassed ? TextBetterColor : TextWorseColor;
}

void TimerPanelScript::StartTimer(bool resetTime) {
    if (resetTime) timePassed = 0;
    Show();
    timerText->color = TextDefaultColor;
    ResetBestTime();
    WriteTime(*timerText, timePassed);
    mode = Mode::Play;
}

void TimerPanelScript::PauseTimer(bool hideTimer) {
    // A stopped timer stays Stopped, so a later ResumeTimer still starts it from 0.
    if (mode != Mode::Play) return;
    mode = Mode::Paused;
    if (hideTimer) Hide();
}

void TimerPanelScript::ResumeTimer() {
    if (mode != Mode::Play) StartTimer(mode == Mode::Stopped);
}

void TimerPanelScript::StopTimer(bool hideTimer) {
    timePassed = 0;
    mode = Mode::Stopped;
    if (hideTimer) Hide();
}

void TimerPanelScript::ResetTime() {
    timePassed = 0;
    ResetBestTime();
}

void TimerPanelScript::ResetBestTime() {
    const GCtrl& game = *GCtrl::instance;
    // The check also fills in `bestTime`, which the next line writes.
    const bool hasBest = TrackLevelCompletionUtility::checkIfLevelIsCompletedOnDifficulty(
        game.TrackModeChapterChosen, game.TrackModeLevelChosen, game.initialDifficulty(), bestTime);
    WriteTime(*bestTimeText, bestTime);
    SetShown(hasBest, bestTimeText);
    rt->size.y = hasBest ? DoubleTimeHeight : SingleTimeHeight;
}

void TimerPanelScript::UpdateTimerTextWithHighestPrecision() {
    WriteTime(*timerText, timePassed);
    WriteTime(*bestTimeText, bestTime);
}

void TimerPanelScript::Show() { SetShown(true, rt); }

void TimerPanelScript::Hide() { SetShown(false, rt); }

void TimerPanelScript::GameLost() { timerText->color = TextWorseColor; }

}  // namespace vantoro
