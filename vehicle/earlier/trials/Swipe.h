/*
 * Turns raw pointer events into a start, a series of movements and an end. The dragging flag ties
 * them together: the first drag event raises the start, and a release raises the end only if a
 * start came before it, so a plain click reports nothing.
 */
#pragma once

#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/UiElement.h"

namespace vantoro {

/// Reports drags that start on its rectangle, in screen pixels.
class Swipe : public UiElement {
public:
    Event<Vec2> OnSwipeStart, OnSwipeEnd;  ///< With the pointer's position.
    Event<Vec2> OnSwipe;                   ///< With its movement.

    bool BlocksPointer() const override { return true; }
    bool TakesPointer() const override { return true; }
    bool KeepsDrag(const PointerEvent&) const override { return true; }

    void OnPointerDrag(const PointerEvent& pointer) override {
        // The position is stored before listeners run. The first event therefore shows no movement
        // and returns on the next line.
        if (!std::exchange(dragging, true)) OnSwipeStart.Invoke(_lastPosition = pointer.position);
        if (pointer.position == _lastPosition) return;
        Log::Info("OnDrag");
        // The exchange hands back the old position while storing the new one: from (100, 50) to
        // (110, 50) reports (10, 0).
        OnSwipe.Invoke(pointer.position - std::exchange(_lastPosition, pointer.position));
    }
    void OnPointerUp(const PointerEvent& pointer, bool) override {
        if (std::exchange(dragging, false)) OnSwipeEnd.Invoke(pointer.position);
    }

private:
    Vec2 _lastPosition;
    bool dragging = false;
};

}  // namespace vantoro
