/*
 * Turns pointer positions and sideways moves into a value, and the value into anchors for the fill
 * and handle. Both kinds of input go through SetValue, which limits the value and raises the
 * event; Adjust places the parts from whatever value is then held.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/platform/Display.h"

namespace vantoro {
namespace {

float ShareOfScreen(float x) { return x / static_cast<float>(Display::Width()); }

}  // namespace

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compared after rounding and limiting: with whole numbers, asking for 3.2 at 3 raises
    // nothing.
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueSilently(float wanted) {
    value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, minValue, maxValue);
}

void Slider::Adjust(Placement&) {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

bool Slider::OnMove(Vec2 direction) {
    // Up and down are left unused, so the focus can move on.
    if (direction.x == 0) return false;
    SetValue(value + direction.x * (wholeNumbers ? 1 : keyStep));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    const Area ends = (track ? *track : Rect()).placement.Pixels();
    pressedLeft = ShareOfScreen(ends.min.x);
    pressedRight = ShareOfScreen(ends.max.x);
    // A finger may be about to scroll, so it moves nothing until it drags sideways or lifts.
    if (!pointer.isTouch) MoveTo(pointer);
}

void Slider::OnPointerDrag(const PointerEvent& pointer) { MoveTo(pointer); }

void Slider::OnPointerUp(const PointerEvent& pointer, bool inside) {
    if (inside && pointer.isTouch) MoveTo(pointer);
}

bool Slider::KeepsDrag(const PointerEvent& pointer) const {
    const Vec2 moved = pointer.position - pointer.pressPosition;
    // A finger that has gone 12 across and 5 down keeps the drag; 5 across and 12 down gives it up
    // to scrolling.
    return !pointer.isTouch || std::abs(moved.x) >= std::abs(moved.y);
}

void Slider::MoveTo(const PointerEvent& pointer) {
    const float share = InverseLerp(pressedLeft, pressedRight, ShareOfScreen(pointer.position.x));
    // Checked on each move, so a slider disabled during a drag stops following. Halfway between
    // the ends, a range of 0 to 10 gives 5.
    if (IsUsable()) SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace vantoro
