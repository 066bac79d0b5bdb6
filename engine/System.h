#pragma once

union SDL_Event;

namespace vantoro {

/// One of the engine's subsystems, as the frame sees it. The calls are listed in a frame's order, and
/// each goes to the systems in the order the Engine made them.
class System {
public:
    virtual ~System() = default;

    /// The program stops while its window is not in front, or goes on. Called among the events, at the
    /// one that did it.
    virtual void OnStop(bool /*stopped*/) {}
    virtual void BeforeEvents() {}
    virtual void OnEvent(const SDL_Event&) {}
    virtual void AfterEvents() {}
    // Here: the main-thread queue, background loading, and new components' first frames.
    virtual void BeforePhysicsSteps() {}
    /// For each physics step, after the components' OnPhysicsStep.
    virtual void Simulate(float /*step*/) {}
    /// Every frame, even one without a step.
    virtual void AfterPhysicsSteps() {}
    // Here: updates, routines, late updates and deferred destruction.
    virtual void AfterUpdates(float /*deltaTime*/) {}
    /// Only when there is a GL context and drawing is on. The Engine presents the picture afterwards.
    virtual void Draw() {}
};

}  // namespace vantoro
