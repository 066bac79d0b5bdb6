/*
 * Scrolls by moving the content's area up past the top of the view. The target is where the view
 * is heading and the offset is where it is; OnUpdate eases one to the other, while a drag sets
 * both at once. Arrange works out the range, which limits both, so it must run before scrolling
 * has anywhere to go.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/CanvasGroup.h"

namespace vantoro {
namespace {

constexpr float kGlideRate = 12;  // Per second.
constexpr float kSurroundings =
    130;                         // Shown beyond what is revealed: a heading, or a glimpse of the next row.
constexpr float kSideRoom = 32;  // Glows and the scroll bar reach past the sides.

}  // namespace

// Only the lower end is checked here; the next Arrange caps it to the range.
void ScrollView::SetOffset(float value) { offset = target = std::max(value, 0.f); }

bool ScrollView::ScrollBy(float distance) {
    const float before = target;
    target = Clamp(target + distance, 0.f, range);
    return std::abs(target - before) > 1;
}

void ScrollView::Reveal(const UiRect& descendant) {
    Ui::Layout();
    const Area &view = Rect().placement.area, &item = descendant.placement.area;
    // A view of 500 and an item of 100 leave 200 on each side, cut to 130. An item taller than the
    // view gets 0.
    const float margin = Clamp((view.Size().y - item.Size().y) / 2, 0.f, kSurroundings);
    const float withTopInView = offset + view.max.y - item.max.y - margin;
    const float withBottomInView = offset + view.min.y - item.min.y + margin;
    // The top is applied last, so it wins when the item does not fit. An item already in view
    // leaves the target alone.
    target = Clamp(std::min(std::max(target, withBottomInView), withTopInView), 0.f, range);
}

void ScrollView::OnUpdate(float deltaTime) {
    // The exponential makes the glide the same at any frame rate; the last half unit is jumped, as
    // easing alone would never arrive.
    offset = std::abs(target - offset) < 0.5f ? target
                                              : Lerp(offset, target, 1 - std::exp(-kGlideRate * deltaTime));
}

float ScrollView::PreferredWidth() const { return content->PreferredWidth(); }

float ScrollView::PreferredHeight(float width) const { return content->PreferredHeight(width); }

bool ScrollView::Arrange(Placement& inherited) {
    const Area view = inherited.area;
    const float height = content->PreferredHeight(view.Size().x);
    range = std::max(height - view.Size().y, 0.f);
    // Content that has shrunk, or a view that has grown, pulls the view back to the new end.
    offset = std::min(offset, range);
    target = std::min(target, range);
    content->placement.area = {{view.min.x, view.max.y + offset - height}, {view.max.x, view.max.y + offset}};
    inherited.clip = inherited.clip.Within({view.min - Vec2{kSideRoom, 0}, view.max + Vec2{kSideRoom, 0}});
    inherited.scrollView = this;
    if (thumb) PlaceThumb(view.Size().y);
    return true;
}

void ScrollView::PlaceThumb(float viewHeight) {
    const float whole = std::max(viewHeight + range, 1.f);
    // With a view of 300, a range of 100 and an offset of 25, the anchors are 0.9375 and 0.1875: a
    // thumb of 0.75, the share in view.
    thumb->anchorMax.y = 1 - offset / whole;
    thumb->anchorMin.y = (range - offset) / whole;
    bar->alpha = range > 1;
}

void ScrollView::OnPointerDown(const PointerEvent& pointer) {
    // A press past the view's right edge is on the scroll bar.
    draggingThumb = pointer.pressPosition.x > Rect().placement.Pixels().max.x;
    // Stops a glide still under way.
    target = offset;
    dragSpeed = 0;
}

void ScrollView::OnPointerDrag(const PointerEvent& pointer) {
    const Placement& placement = Rect().placement;
    float distance = pointer.delta.y / placement.pixelsPerUnit;
    // The thumb moves against the content and covers less ground: with a view of 300 and a range
    // of 100, 75 units down scroll by 100.
    if (draggingThumb) distance *= -1 - range / std::max(placement.area.Size().y, 1.f);
    offset = target = Clamp(offset + distance, 0.f, range);
    dragSpeed = Lerp(dragSpeed, distance / std::max(Time::RealDelta(), 0.001f), 0.5f);
}

void ScrollView::OnPointerUp(const PointerEvent&, bool) {
    constexpr float kFlingSeconds = 0.18f;
    if (!draggingThumb) ScrollBy(dragSpeed * kFlingSeconds);
}

}  // namespace vantoro
