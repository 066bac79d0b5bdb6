#pragma once

/// The engine's side of Time.
namespace vantoro::Clock {

void Reset();
/// In the background only real time passes.
void BeginFrame(double seconds, bool inBackground);
/// Enters the next physics step, if game time has reached it.
bool BeginPhysicsStep();
void EndPhysicsStep();

/// Without Time's rounding to single precision.
double GameSeconds();
double RealSeconds();

}  // namespace vantoro::Clock
