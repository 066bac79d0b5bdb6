/*
 * Runs routines and decides when each continues. Start adds an entry and runs the routine to its
 * first wait; ResumeDue then goes on with each one whose frame and time have both come. Stopping
 * only clears an entry's owner, and ResumeDue erases such entries after its loop.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>
#include <memory_resource>

#include "engine/base/Clock.h"
#include "engine/base/Time.h"

namespace vantoro {
namespace {

double Now(bool realTime) { return realTime ? Clock::RealSeconds() : Clock::GameSeconds(); }

std::pmr::memory_resource& FramePool() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // A pool would hide the use of a frame that has ended.
#else
    // It has no lock, so routines must be made and destroyed on one thread.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return FramePool().allocate(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    FramePool().deallocate(frame, size);
}

bool RoutineId::Running() const { return RoutineRunner::Current().Running(*this); }
void RoutineId::Stop() const { RoutineRunner::Current().Stop(*this); }

RoutineRunner& RoutineRunner::Current() {
    static RoutineRunner runner;
    return runner;
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    // Numbers begin at 1, so a default RoutineId names no routine.
    const RoutineId id{++lastNumber};
    entries.push_back({std::move(routine), id, &owner});
    Resume(entries.size() - 1);
    return id;
}

bool RoutineRunner::Running(RoutineId id) const {
    return std::ranges::any_of(
        entries, [&](const Entry& entry) { return entry.owner && entry.id.number == id.number; });
}

// The routine may be stopping itself, and destroying a coroutine that is not suspended is
// undefined. So the entry is only marked.
void RoutineRunner::Stop(RoutineId id) {
    for (Entry& entry : entries)
        if (entry.id.number == id.number) entry.owner = nullptr;
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (Entry& entry : entries)
        if (entry.owner == &owner) entry.owner = nullptr;
}

void RoutineRunner::StopAllOn(const SceneObject& object) {
    for (Entry& entry : entries)
        if (entry.owner && &entry.owner->GetObject() == &object) entry.owner = nullptr;
}

void RoutineRunner::ResumeDue() {
    // The size is read each time because routines may start others. Those are visited too, but are
    // not due before the next frame.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.owner && Time::FrameCount() >= entry.dueFrame && Now(entry.realTime) >= entry.dueTime)
            Resume(index);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
}

void RoutineRunner::Resume(std::size_t index) {
    // A copy, as the entry may move while the routine runs; the coroutine's frame does not.
    const Routine::Handle handle = entries[index].routine.handle;
    handle.resume();

    // Looked up again: the routine may have started others, which moves the entries.
    Entry& entry = entries[index];
    if (handle.done()) entry.owner = nullptr;
    // Still readable after the end, since the routine stays suspended at its final point until its
    // entry is erased.
    const Wait wait = handle.promise().wait;
    // Frames(0) also waits one frame: at frame 10 it is due at 11.
    entry.dueFrame = Time::FrameCount() + std::max(wait.frames, 1);
    // A hair early, so that a rounding error cannot cost another frame: half a second from 12.0 is
    // due at 12.499999.
    entry.dueTime = Now(wait.realTime) + wait.seconds - 1e-6;
    entry.realTime = wait.realTime;
}

}  // namespace vantoro
