#pragma once

#include "engine/ui/UiRect.h"

namespace vantoro {

class Painter;

/// A mouse or a finger. Positions are in screen pixels.
struct PointerEvent {
    Vec2 position, pressPosition, delta;
    bool isTouch = false;
};

/// A component that takes part in the layout, the picture or the input of its object's rectangle.
class UiElement : public Component {
public:
    /// The object's rectangle, which is added when there is none.
    UiRect& Rect() const;

    void OnEnable() override;
    void OnDisable() override;

    // Layout, in canvas units.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    virtual bool CanShrink() const { return false; }
    /// Changes what this rectangle and its descendants inherit.
    virtual void Adjust(Placement&) {}
    /// Sets the areas of the children that do not ignore layout, and returns whether it has.
    virtual bool Arrange(Placement& /*inheritedByChildren*/) { return false; }

    // The picture. These are called only for frames that are drawn.
    virtual void Animate(float /*secondsSinceLastPicture*/) {}
    virtual void Paint(Painter&) {}

    // The pointer.
    /// Whether a press here stops at this rectangle.
    virtual bool BlocksPointer() const { return false; }
    /// A press goes to the nearest element that takes it, from the rectangle hit upwards.
    virtual bool TakesPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// `inside` is false when it was let go elsewhere, or a scroll view has taken the drag over.
    virtual void OnPointerUp(const PointerEvent&, bool /*inside*/) {}
    /// Whether a drag that starts like this stays here rather than scrolling.
    virtual bool KeepsDrag(const PointerEvent&) const { return false; }

private:
    mutable UiRect* rect = nullptr;
};

}  // namespace vantoro
