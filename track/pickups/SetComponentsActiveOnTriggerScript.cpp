/*
 * Turns a trigger's event into a delayed switch of this object's components. Triggers reach
 * StartSwitch through the two callbacks, it starts a routine that waits, and Switch then does the
 * work. The two flags tell which kind is pending: they are set as the routine starts, and cleared
 * when it ends or the object is deactivated.
 */
#include "track/pickups/SetComponentsActiveOnTriggerScript.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "track/pickups/TriggerScript.h"

namespace vantoro {

void SetComponentsActiveOnTriggerScript::SubscribeToTriggers() {
    // Both lists are cleared before either is filled: a trigger in both would otherwise lose its
    // activate callback to the second removal.
    for (const auto* list : {&triggerList, &DeactivateTriggerList})
        for (const auto& trigger : *list) trigger->m_callbackOnTrigger.Remove(*this);
    for (const auto& trigger : triggerList)
        trigger->m_callbackOnTrigger.Add(*this, [this] { ActivateMethod(); });
    for (const auto& trigger : DeactivateTriggerList)
        trigger->m_callbackOnTrigger.Add(*this, [this] { DeactivateMethod(); });
}

void SetComponentsActiveOnTriggerScript::AddActivateTrigger(TriggerScript& trigger) {
    triggerList.push_back(trigger);
    SubscribeToTriggers();
}

// Deactivating the object ends the routine, and a flag left set would block that switch for good.
void SetComponentsActiveOnTriggerScript::OnDisable() {
    if (!GetObject().ActiveInScene()) isActivateActivated = isDeactivateActivated = false;
}

void SetComponentsActiveOnTriggerScript::StartSwitch(bool activate) {
    if (!GetObject().ActiveInScene() || (activate ? isActivateActivated : isDeactivateActivated)) return;
    // The same kind was turned away above, so a routine still waiting here is of the other kind,
    // and must not switch later.
    StopAllRoutines();
    isActivateActivated = activate;
    isDeactivateActivated = !activate;
    StartRoutine(SwitchLater(activate));
}

Routine SetComponentsActiveOnTriggerScript::SwitchLater(bool activate) {
    float remaining = activate ? delayActivateAfterTrigger : delayDeactivateAfterTrigger;
    // A delay of 0 skips the wait; one of 0.5 with frames of 0.2 waits for three.
    while (remaining > 0) {
        remaining -= Time::Delta();
        co_await NextFrame();
    }
    Switch(activate);
    isActivateActivated = isDeactivateActivated = false;
}

void SetComponentsActiveOnTriggerScript::Switch(bool activate) {
    SceneObject& object = GetObject();
    object.ForEachComponent([&](Component& component) {
        // Renderers and colliders are left as they are unless their flag is set, and that holds
        // for switching off too.
        if (!ActivateRenderers && dynamic_cast<MeshRenderer*>(&component)) return;
        if (!ActivateColliders && dynamic_cast<Collider*>(&component)) return;
        component.SetEnabled(activate);
    });
    if (auto* effect = object.Get<ParticleEmitter>(); effect && PlayParticleSystem) {
        effect->SetEnabled(true);  // It may just have gone off with the renderers.
        effect->Play();
    }
    if (EnableChildren)
        for (int child = 0; child < object.ChildCount(); ++child) object.Child(child).SetActive(true);
}

}  // namespace vantoro
