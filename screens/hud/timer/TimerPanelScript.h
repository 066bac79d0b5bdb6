#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Label;
class UiRect;

/// The race timer, with the level's best time under it. It counts game time.
class TimerPanelScript : public Component {
public:
    enum class Mode { Play, Paused, Stopped };

    void StartTimer(bool resetTime);
    void PauseTimer(bool hideTimer);
    void ResumeTimer();
    /// Also sets the time to 0.
    void StopTimer(bool hideTimer);
    void ResetTime();
    /// Looks up the best time of the chosen level and difficulty.
    void ResetBestTime();
    void UpdateTimerTextWithHighestPrecision();
    void Show();
    void Hide();
    void GameLost();

    float getTimePassed() const { return timePassed; }
    void setTimePassed(float time) { timePassed = time; }

    /// The panel. It is an object of its own, so that hiding the interface does not stop the clock.
    Ref<UiRect> rt;
    Ref<Label> timerText, bestTimeText;
    float SingleTimeHeight = 50, DoubleTimeHeight = 90;
    Color TextDefaultColor = Color::Hex(0x323232), TextBetterColor = Color::Hex(0x323232),
          TextWorseColor = Color::Hex(0x323232);

    Mode mode = Mode::Stopped;
    float timePassed = 0;  ///< Seconds.
    float bestTime = -1;   ///< -1 until looked up; 0 when there is none.

    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
