/*
 * Keeps one list of components awaiting their first frame and one for each recurring call, and
 * walks them in order of enlistment. Enlist adds a component to the lists it wants, and Run
 * delivers first frames before the event itself. Run then drops entries that are gone, no longer
 * live or no longer interested.
 */
#include "engine/scene/Scheduler.h"

namespace vantoro {

Scheduler& Scheduler::Current() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Enlist(Component& component) {
    if (!component.started) unstarted.push_back(component);
    for (const auto call : {Component::kPhysicsStep, Component::kUpdate, Component::kLateUpdate}) {
        // The bit in `listed` stops a component that is disabled and enabled again between two
        // runs from being listed, and called, twice.
        if (!component.Wants(call) || (component.listed & 1u << call)) continue;
        component.listed |= 1u << call;
        lists[call].push_back(component);
    }
}

void Scheduler::RunFirstFrames() {
    // Components enlisted by an OnFirstFrame join the end of this list and get theirs in the same
    // pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->live || component->started) continue;
        // Set before the call, so a second entry for the same component is skipped.
        component->started = true;
        Guarded([&] { component->OnFirstFrame(); });
    }
    unstarted.clear();
}

void Scheduler::Run(Component::Call call, void (Component::*event)(float), float seconds) {
    RunFirstFrames();
    auto& list = lists[call];
    // The count is fixed up front: a component enlisted during the pass waits for the next Run.
    // Indexing survives the reallocation that enlisting may cause.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live && component->started)
            Guarded([&] { (component->*event)(seconds); });
    }
    std::erase_if(list, [call](const Ref<Component>& component) {
        if (!component) return true;
        const bool stays = component->live && component->Wants(call);
        // Without clearing the bit, Enlist would take the component for listed and never add it
        // again.
        if (!stays) component->listed &= ~(1u << call);
        return !stays;
    });
}

}  // namespace vantoro
