#pragma once

#include <cstdint>

namespace vantoro {

/// The engine's clocks, in seconds since it started. They stand still within a frame.
namespace Time {

inline constexpr float kPhysicsStep = 0.01f;
/// After a stall, a frame advances game time by no more than this.
inline constexpr float kLongestFrame = 0.1f;

/// Game time; during a physics step, the time of that step.
float Game();
/// The frame time; during a physics step, the step's length.
float Delta();
/// Like Game and Delta, but never capped.
float Real();
float RealDelta();
int FrameCount();
/// How many physics steps have run; during a step, that step's own number. Unlike FrameCount, it
/// counts game time evenly at any frame rate: one a Time::kPhysicsStep.
std::int64_t PhysicsStepCount();
/// How far this frame lies between the last two physics steps, 0 to 1: for drawing interpolated.
float StepFraction();

}  // namespace Time

namespace Calendar {

/// The local date and time, as microseconds since 1970-01-01 00:00 on the local clock.
std::int64_t LocalMicroseconds();
/// Replaces the system's calendar with one that reads this now and follows Time::Real.
void Supply(std::int64_t localMicroseconds);

}  // namespace Calendar
}  // namespace vantoro
