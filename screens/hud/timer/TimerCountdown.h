#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Label;

/// The 3-2-1 before a run goes on. Its times are in real seconds, of which those of a stopped game do not
/// count.
class TimerCountdown : public Component {
public:
    /// Set on the label's animator for each new number.
    static constexpr char kNumberTrigger[] = "NumberTrigger";

    /// Replaces a running countdown. With `freeze` the vehicle is held from the end of the delay to the
    /// end of the count; with `accountTimerPanel` the race timer waits too.
    void StartTimer321(float timeDuration, bool freeze, float delay, bool accountTimerPanel);
    /// Leaves the vehicle and the race timer as they are.
    void StopTimer321();
    /// From the start to the end of the count, its delay included.
    bool Counting() const { return counting.Running(); }

    Ref<Label> timerText;
    bool stopTimeScale = false;

private:
    Routine Count(float timeDuration, float delay, bool accountTimerPanel);
    void Announce(int number);
    void Finish(bool accountTimerPanel);

    RoutineId counting;
};

}  // namespace vantoro
