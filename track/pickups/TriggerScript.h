#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// A diamond: the vehicle collects it by entering its trigger volume.
class TriggerScript : public Component {
public:
    bool isVisible = false;  ///< An invisible one counts all the same, but does not burst.
    Event<> m_callbackOnTrigger;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Burst();
};

}  // namespace vantoro
