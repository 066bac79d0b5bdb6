#pragma once

#include "engine/ui/UiElement.h"

namespace vantoro {

/// Fades or disables a rectangle together with all its descendants.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    /// Off, or at alpha 0, the pointer passes through.
    bool blocksPointer = true;
    /// While it is shown, the controls behind it can be neither pressed nor focused.
    bool modal = false;

    void Adjust(Placement& placement) override {
        placement.alpha *= alpha;
        placement.interactable &= interactable;
        placement.modal |= modal;
        placement.blocksPointer &= blocksPointer && alpha > 0;
    }
};

}  // namespace vantoro
