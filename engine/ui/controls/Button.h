#pragma once

#include "engine/base/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace vantoro {

class Button : public Selectable {
public:
    Event<> onClick;

    /// Raises onClick, if the button is usable.
    void Click() {
        if (IsUsable()) onClick.Invoke();
    }

    void OnSubmit() override { Click(); }
    void OnPointerUp(const PointerEvent&, bool inside) override {
        if (inside) Click();
    }
};

}  // namespace vantoro
