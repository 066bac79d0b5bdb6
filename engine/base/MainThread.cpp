/*
 * Calls from any thread gather in one list under the lock; RunDue moves them to a second and
 * counts them down by each frame's real time.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Time.h"

namespace vantoro::MainThread {
namespace {

struct Posted {
    float secondsLeft;
    std::function<void()> call;
};

std::mutex mutex;
std::vector<Posted> arrived;  // Guarded by the mutex.
std::vector<Posted> waiting;  // The main thread's own.

}  // namespace

void Post(std::function<void()> call) { PostAfter(0, std::move(call)); }

void PostAfter(float realSeconds, std::function<void()> call) {
    const std::lock_guard lock(mutex);
    arrived.push_back({realSeconds, std::move(call)});
}

void RunDue() {
    {
        const std::lock_guard lock(mutex);
        for (Posted& posted : arrived) waiting.push_back(std::move(posted));
        arrived.clear();
    }
    // Runs without the lock, so a call may post another; that one lands in the other list and
    // waits for the next RunDue.
    for (Posted& posted : waiting) {
        // With frames of 0.016 s, a wait of 0.05 s ends on the fourth pass.
        posted.secondsLeft -= Time::RealDelta();
        // Emptying the entry before the call also marks it for removal below.
        if (posted.secondsLeft <= 0 && posted.call) Guarded(std::exchange(posted.call, nullptr));
    }
    std::erase_if(waiting, [](const Posted& posted) { return !posted.call; });
}

void Clear() {
    const std::lock_guard lock(mutex);
    arrived.clear();
    waiting.clear();
}

}  // namespace vantoro::MainThread
