/*
 * Turns anchors, pivot and sizes into an area inside a given parent. The chained setters only
 * store fields; AreaIn does the arithmetic, asking the elements for a preferred size where none is
 * fixed.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "engine/ui/UiElement.h"

namespace vantoro {

UiRect& UiRect::Place(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = offset;
    return *this;
}

UiRect& UiRect::Stretch(float margin) {
    // Resets the pivot and clears any earlier offset before the anchors are pulled apart.
    Place(Anchor::kCentre);
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    // The size is added to the span, so a margin of 10 in a parent 200 wide gives 200 - 20 = 180.
    return Sized(-2 * margin, -2 * margin);
}

UiRect& UiRect::Sized(float width, float height) {
    size = {width, height};
    return *this;
}

UiRect& UiRect::Grow(float share) {
    grow = share;
    return *this;
}

Area UiRect::ScreenArea() const {
    Ui::Layout();
    return placement.Pixels();
}

float UiRect::PreferredWidth() const {
    if (size.x > 0) return size.x;
    float width = minSize.x;
    for (const UiElement* element : elements) width = std::max(width, element->PreferredWidth());
    return width;
}

float UiRect::PreferredHeight(float width) const {
    if (size.y > 0) return size.y;
    float height = minSize.y;
    for (const UiElement* element : elements) height = std::max(height, element->PreferredHeight(width));
    return height;
}

bool UiRect::CanShrink() const { return std::ranges::any_of(elements, &UiElement::CanShrink); }

Area UiRect::AreaIn(const Area& parent) const {
    const Vec2 span = (anchorMax - anchorMin) * parent.Size();
    // The floor of 0 comes last, so a margin too big for the parent gives an empty area, not an
    // inverted one.
    const auto limited = [&](float length, int axis) {
        return std::max(keepInside ? std::min(length, parent.Size()[axis] - 2 * *keepInside) : length, 0.f);
    };
    const float width = limited(anchorMin.x == anchorMax.x ? PreferredWidth() : span.x + size.x, 0);
    // The width must be settled first, since the content's height can depend on it.
    const float height = limited(anchorMin.y == anchorMax.y ? PreferredHeight(width) : span.y + size.y, 1);
    const Vec2 pivotPoint = parent.min + anchorMin * parent.Size() + pivot * span + anchoredPosition;
    const Vec2 corner = pivotPoint - pivot * Vec2{width, height};
    return {corner, corner + Vec2{width, height}};
}

}  // namespace vantoro
