/*
 * Picks where the focus goes by giving candidate controls a cost and taking the cheapest, with
 * infinity for those ruled out. A move looks first inside the current control's own scroll view,
 * then at what can be seen outside it; wrapping round and finding the nearest run the same search
 * with other costs. Nothing is kept between calls, so the answers are only as fresh as the
 * placements passed in.
 */
#include "engine/ui/events/Navigation.h"

#include <algorithm>
#include <limits>

#include "engine/ui/controls/Selectable.h"

namespace vantoro::Navigation {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

/// The control of least cost, by `cost(const Placement&)`.
template <class Cost>
Selectable* Best(const Rects& rects, const Selectable* except, Cost&& cost) {
    Selectable* best = nullptr;
    float least = kNever;
    for (const UiRect* rect : rects)
        for (UiElement* element : rect->elements) {
            auto* control = dynamic_cast<Selectable*>(element);
            // An infinite cost never gets below `least`, so a control that is ruled out cannot win
            // even when it is the only one. Of equal costs the first in the list wins.
            if (control == except || !CanFocus(control) || cost(rect->placement) >= least) continue;
            best = control;
            least = cost(rect->placement);
        }
    return best;
}

/// Negative where they overlap along the axis.
float Gap(const Area& a, const Area& b, int axis) {
    return std::max(a.min[axis] - b.max[axis], b.min[axis] - a.max[axis]);
}

/// Up and down go to the nearest line of controls, so that none is skipped; left and right keep to the
/// line where they can.
float Cost(const Area& from, const Area& to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    const Vec2 offset = to.Centre() - from.Centre();
    const float gap = Gap(from, to, along), aside = std::max(Gap(from, to, across), 0.f);
    // The target's centre must lie that way, but the two may overlap by up to a quarter of the
    // smaller one, so that close neighbours still count.
    if (Dot(offset, direction) <= 0 || gap < -0.25f * std::min(from.Size()[along], to.Size()[along]))
        return kNever;
    // Going down between controls 100 wide, one 10 below but 200 to the side costs 10 + 20 + 3 =
    // 33 and beats one 40 straight below. Going sideways, 200 aside would cost 1600.
    return gap + aside * (along == 0 ? 8 : 0.1f) + std::abs(offset[across]) * 0.01f;
}

Area Visible(const Placement& placement) {
    return placement.area.Within(placement.clip).Scaled(placement.pixelsPerUnit);
}

}  // namespace

bool CanFocus(const Selectable* control) { return control && control->navigable && control->WasUsable(); }

Selectable* Next(const Rects& rects, const Selectable& from, Vec2 direction) {
    const Placement& start = from.Rect().placement;
    Selectable* inSameList = Best(rects, &from, [&](const Placement& to) {
        if (!start.scrollView || to.scrollView != start.scrollView) return kNever;
        if (direction.x != 0 && Gap(start.area, to.area, 1) >= 0) return kNever;
        return Cost(start.Pixels(), to.Pixels(), direction);
    });
    if (inSameList) return inSameList;
    return Best(rects, &from, [&](const Placement& to) {
        if (Visible(to).Empty() || (start.scrollView && to.scrollView == start.scrollView)) return kNever;
        // The focus may be ahead of a list that is still gliding after it.
        return Cost(Visible(start).Empty() ? start.clip.Scaled(start.pixelsPerUnit) : Visible(start),
                    Visible(to), direction);
    });
}

Selectable* WrapAround(const Rects& rects, const Selectable& from, Vec2 direction) {
    if (direction.y == 0) return nullptr;
    const Placement& start = from.Rect().placement;
    return Best(rects, &from, [&](const Placement& to) {
        // What is scrolled out of view lies no further out than its list's edge.
        const float height =
            Clamp(to.area.Centre().y, to.clip.min.y, to.clip.max.y) + 0.01f * to.area.Centre().y;
        // With a clip from 0 to 500, centres at 700 and 900 become 507 and 509, so down, where y
        // is -1, comes round to the one at 900. The distance in x only settles near ties.
        return height * direction.y + std::abs(to.area.Centre().x - start.area.Centre().x) * 0.0001f;
    });
}

ScrollView* ListToScroll(const Rects& rects, const Selectable& from, const Selectable* next) {
    if (ScrollView* own = from.Rect().placement.scrollView)
        return next && next->Rect().placement.scrollView == own ? nullptr : own;
    // From outside a list, the frontmost rectangle that is in one decides, and what lies behind a
    // modal is not considered.
    for (auto rect = rects.rbegin(); rect != rects.rend() && !(*rect)->placement.behindModal; ++rect) {
        ScrollView* list = (*rect)->placement.scrollView;
        const auto inList = [list](const Placement& to) { return to.scrollView == list ? 0 : kNever; };
        if (list) return Best(rects, nullptr, inList) ? nullptr : list;
    }
    return nullptr;
}

Selectable* Nearest(const Rects& rects, Vec2 screenPoint) {
    return Best(rects, nullptr,
                [&](const Placement& to) { return (to.Pixels().Centre() - screenPoint).Length(); });
}

}  // namespace vantoro::Navigation
