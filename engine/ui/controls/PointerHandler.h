/*
 * Forwards the pointer calls its rectangle receives to events that others can listen to, and stops
 * presses there.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiElement.h"

namespace vantoro {

/// Makes its rectangle catch the pointer, and reports what that does.
class PointerHandler : public UiElement {
public:
    Event<const PointerEvent&> onDown, onDrag, onUp;

    bool BlocksPointer() const override { return true; }
    bool TakesPointer() const override { return true; }
    // With no drag listener, a scroll view may take the drag over.
    bool KeepsDrag(const PointerEvent&) const override { return !onDrag.Empty(); }
    void OnPointerDown(const PointerEvent& pointer) override { onDown.Invoke(pointer); }
    void OnPointerDrag(const PointerEvent& pointer) override { onDrag.Invoke(pointer); }
    // Raised wherever the pointer is let go, as the inside flag is dropped.
    void OnPointerUp(const PointerEvent& pointer, bool) override { onUp.Invoke(pointer); }
};

}  // namespace vantoro
