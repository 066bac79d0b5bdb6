#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace vantoro {

/// Beside a credit label: from the second press on, the label shows a hidden line.
class QuelmarTextScript : public UiElement {
public:
    std::string quelmarHiddenText;

    bool BlocksPointer() const override { return true; }
    bool TakesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {
        if (++counter >= 2) GetObject().Get<Label>()->SetText(quelmarHiddenText);
    }

private:
    int counter = 0;
};

}  // namespace vantoro
