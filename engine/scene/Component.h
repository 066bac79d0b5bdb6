#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Routine.h"

namespace vantoro {

class Collider;
class SceneObject;
class Transform;
struct Contact;

/// A piece of behaviour on a scene object, made by SceneObject::Add. Override the events you need; an
/// override never calls Component's own version, which takes the component off that event's list.
/// What an event throws is logged, and the frame goes on.
class Component : public Object {
public:
    /// Valid from OnCreate on, and as soon as Add returns; not in a constructor.
    SceneObject& GetObject() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsLive() const { return live; }
    bool IsCreated() const { return created; }

    /// Runs the routine to its first wait. It ends when stopped, or when the object is deactivated or
    /// destroyed; disabling the component does not end it. On an inactive object it logs an error instead.
    RoutineId StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The object is active for the first time, whether or not this component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first physics step or update that this component gets.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep(float /*step*/) { Ignore(kPhysicsStep); }
    virtual void OnUpdate(float /*deltaTime*/) { Ignore(kUpdate); }
    virtual void OnLateUpdate(float /*deltaTime*/) { Ignore(kLateUpdate); }
    virtual void OnDisable() {}
    /// Only after OnCreate.
    virtual void OnDestroy() {}

    // After each simulated step, on the objects of both bodies and both colliders.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

    /// The object's world pose has just been changed, directly or through a parent. Only while live.
    virtual void OnMoved() { Ignore(kMoved); }
    /// The object has a new parent or a new place among its siblings.
    virtual void OnReparented() {}
    /// The program goes to the background, or comes back. Only while live.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// See Scenes::ShiftOrigin: add `offset` to every world position that this component keeps or governs.
    virtual void OnOriginShift(Vec3 /*offset*/) {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Transform;
    enum Call : unsigned { kPhysicsStep, kUpdate, kLateUpdate, kMoved };

    void Ignore(Call call) { ignored |= 1u << call; }
    bool Wants(Call call) const { return !(ignored >> call & 1); }
    /// Raises whichever of creation, enabling and disabling is due.
    void Reconcile();

    SceneObject* owner = nullptr;
    bool enabled = true, created = false, live = false, started = false;
    unsigned ignored = 0, listed = 0;  // One bit for each Call.
};

}  // namespace vantoro
