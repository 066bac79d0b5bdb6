/*
 * Runs the countdown as a routine: wait for the delay, hold the vehicle if asked, announce each
 * number, then let everything go on. StartTimer321 pauses the race timer before the delay begins,
 * and Finish resumes it. Finish is reached only by a count that runs to its end.
 */
#include "screens/hud/timer/TimerCountdown.h"

#include "core/GCtrl.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/ui/UiAnimator.h"
#include "presentation/music/MusicManager.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/timer/TimerPanelScript.h"

namespace vantoro {
namespace {

constexpr float kFirstNumber = 3;

}  // namespace

void TimerCountdown::StartTimer321(float timeDuration, bool freeze, float delay, bool accountTimerPanel) {
    // Must come first, since an old count would go on writing to the same label and would read the
    // new stopTimeScale.
    StopTimer321();
    stopTimeScale = freeze;
    if (accountTimerPanel) GCtrl::instance->timerPanelScript->PauseTimer(false);
    counting = StartRoutine(Count(timeDuration, delay, accountTimerPanel));
}

void TimerCountdown::StopTimer321() {
    StopAllRoutines();
    SetShown(false, timerText);
}

Routine TimerCountdown::Count(float timeDuration, float delay, bool accountTimerPanel) {
    co_await RealSeconds(delay);
    if (stopTimeScale) ScreenCtrl::instance->SetTimeScaleDisabled();
    SetShown(true, timerText);

    int shown = 0;
    // With a duration of 0 the loop is skipped, so the division below never sees it.
    for (float elapsed = 0; elapsed < timeDuration;
         elapsed += Engine::Current().Stopped() ? 0 : Time::RealDelta()) {
        // With a duration of 1.5 seconds each number lasts 0.5: at 0 this gives 3, at 0.6 it gives
        // 2, at 1.2 it gives 1.
        const int number = static_cast<int>(std::ceil((1 - elapsed / timeDuration) * kFirstNumber));
        if (number > 0 && std::exchange(shown, number) != number) Announce(number);
        co_await NextFrame();
    }
    Finish(accountTimerPanel);
}

void TimerCountdown::Announce(int number) {
    timerText->SetText(std::to_string(number));
    if (auto* animator = timerText->GetObject().Get<UiAnimator>())
        animator->SetTrigger(UiAnimator::TriggerId(kNumberTrigger));
    if (MusicManager::instance) MusicManager::instance->audioCountdown->Play();
}

void TimerCountdown::Finish(bool accountTimerPanel) {
    SetShown(false, timerText);
    if (stopTimeScale) ScreenCtrl::instance->SetTimeScaleEnabled();
    if (!accountTimerPanel) return;
    GCtrl& game = *GCtrl::instance;
    game.timerPanelScript->ResumeTimer();
    // Has to follow ResumeTimer, which shows the panel when it restarts the timer.
    if (game.gameMode == GameMode::Infinity) game.timerPanelScript->Hide();
}

}  // namespace vantoro
