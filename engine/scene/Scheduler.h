/*
 * Declares the one shared scheduler, whose physics, update and late update passes differ only in
 * the list and the event they hand to Run.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

/// Gives the live components their recurring events, in the order they were enabled.
class Scheduler {
public:
    static Scheduler& Current();

    // May be called repeatedly for the same component; the recurring lists take it once.
    void Enlist(Component& component);
    void RunFirstFrames();
    void RunPhysicsStep(float step) { Run(Component::kPhysicsStep, &Component::OnPhysicsStep, step); }
    void RunUpdates(float deltaTime) { Run(Component::kUpdate, &Component::OnUpdate, deltaTime); }
    void RunLateUpdates(float deltaTime) { Run(Component::kLateUpdate, &Component::OnLateUpdate, deltaTime); }

private:
    void Run(Component::Call call, void (Component::*event)(float), float seconds);

    std::vector<Ref<Component>> unstarted;
    // Indexed by Component::Call, so a call with a list must come before kMoved. Moves need no
    // list, as Transform calls OnMoved directly.
    std::array<std::vector<Ref<Component>>, Component::kMoved> lists;
};

}  // namespace vantoro
