#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

class TriggerScript;

/// Switches its object's components on or off, some seconds after the vehicle passes one of the listed
/// pickups.
class SetComponentsActiveOnTriggerScript : public Component {
public:
    /// Calling it again adds nothing.
    void SubscribeToTriggers();
    void AddActivateTrigger(TriggerScript& trigger);
    // Each is ignored while its own kind of switch is under way, and calls off the other kind.
    void ActivateMethod() { StartSwitch(true); }
    void DeactivateMethod() { StartSwitch(false); }

    std::vector<Ref<TriggerScript>> triggerList, DeactivateTriggerList;
    float delayActivateAfterTrigger = 0, delayDeactivateAfterTrigger = 0;
    bool ActivateRenderers = false, ActivateColliders = false;
    // These two follow a switch of either kind.
    bool PlayParticleSystem = false, EnableChildren = false;

    bool isActivateActivated = false, isDeactivateActivated = false;  ///< A switch is under way.

    void OnFirstFrame() override { SubscribeToTriggers(); }
    void OnDisable() override;

private:
    void StartSwitch(bool activate);
    Routine SwitchLater(bool activate);
    void Switch(bool activate);
};

}  // namespace vantoro
