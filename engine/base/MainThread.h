#pragma once

#include <functional>

namespace vantoro::MainThread {

/// From any thread: runs `call` on the main thread early in the next frame.
void Post(std::function<void()> call);
/// The same, once `realSeconds` have passed on the engine's real clock.
void PostAfter(float realSeconds, std::function<void()> call);

/// The engine's side: runs what is due, and forgets what is left at shutdown.
void RunDue();
void Clear();

}  // namespace vantoro::MainThread
