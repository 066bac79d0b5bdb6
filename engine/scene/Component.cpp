/*
 * Carries a component through creation, enabling and disabling. Changes of state end in Reconcile,
 * which compares the flags with the owner's state and raises what is due.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace vantoro {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before creation the flag is merely stored, and Reconcile reads it later.
    if (created) Reconcile();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (owner->ActiveInScene()) return RoutineRunner::Current().Start(*this, std::move(routine));
    Log::Error("A routine cannot start on \"{}\", which is inactive", owner->name);
    return {};
}

void Component::StopAllRoutines() { RoutineRunner::Current().StopAllOf(*this); }

void Component::Reconcile() {
    if (!created && owner->ActiveInScene()) {
        // Set before the event, so that a SetEnabled call inside OnCreate cannot raise it twice.
        created = true;
        Guarded([this] { OnCreate(); });
    }
    if (live == (enabled && owner->ActiveInScene())) return;
    live = !live;
    if (live) Scheduler::Current().Enlist(*this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

}  // namespace vantoro
