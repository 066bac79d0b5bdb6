/*
 * Advances game time, capped, and real time, uncapped, once a frame; physics then catches up with
 * game time in fixed steps. Each BeginPhysicsStep that returns true is to be closed by
 * EndPhysicsStep, and in between Game and Delta answer for the step. The calendar is the system's
 * until Supply ties it to the real clock.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/base/Clock.h"

namespace vantoro {
namespace {

constexpr double kStep = 0.01;
// So that a frame ending on a step's boundary gets that step despite rounding.
constexpr double kSlack = 1e-7;

struct Clocks {
    double game = 0, real = 0;
    float delta = 0, realDelta = 0;
    int frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
    std::optional<std::int64_t> calendarAtStart;

    // Multiplied rather than summed, so rounding errors do not pile up over many steps.
    double StepTime() const { return static_cast<double>(steps) * kStep; }
    std::int64_t RealMicroseconds() const { return static_cast<std::int64_t>(real * 1e6); }
} clocks;

}  // namespace

void Clock::Reset() { clocks = {}; }

void Clock::BeginFrame(double seconds, bool inBackground) {
    const double capped = inBackground ? 0 : std::min<double>(seconds, Time::kLongestFrame);
    clocks.real += seconds;
    clocks.game += capped;
    clocks.realDelta = static_cast<float>(seconds);
    clocks.delta = static_cast<float>(capped);
    ++clocks.frames;
}

bool Clock::BeginPhysicsStep() {
    // At a game time of 0.025 two steps run and the third, ending at 0.03, has to wait;
    // StepFraction is then 0.5.
    if (clocks.StepTime() + kStep > clocks.game + kSlack) return false;
    ++clocks.steps;
    return clocks.inStep = true;
}

void Clock::EndPhysicsStep() { clocks.inStep = false; }
double Clock::GameSeconds() { return clocks.inStep ? clocks.StepTime() : clocks.game; }
double Clock::RealSeconds() { return clocks.real; }

float Time::Game() { return static_cast<float>(Clock::GameSeconds()); }
float Time::Delta() { return clocks.inStep ? kPhysicsStep : clocks.delta; }
float Time::Real() { return static_cast<float>(clocks.real); }
float Time::RealDelta() { return clocks.realDelta; }
int Time::FrameCount() { return clocks.frames; }
std::int64_t Time::PhysicsStepCount() { return clocks.steps; }

float Time::StepFraction() {
    // The slack can let a step run slightly ahead of game time; the clamp keeps the fraction from
    // going negative.
    return static_cast<float>(std::clamp((clocks.game - clocks.StepTime()) / kStep, 0.0, 1.0));
}

std::int64_t Calendar::LocalMicroseconds() {
    if (clocks.calendarAtStart) return *clocks.calendarAtStart + clocks.RealMicroseconds();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The broken-down time serves only for its offset from UTC; the fraction of a second comes
    // from the clock reading.
    return (now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)) / std::chrono::microseconds(1);
}

void Calendar::Supply(std::int64_t localMicroseconds) {
    // Supplying 5 s when the real clock shows 2 s stores 3 s, so at 4 s the calendar reads 7 s.
    clocks.calendarAtStart = localMicroseconds - clocks.RealMicroseconds();
}

}  // namespace vantoro
