#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace vantoro {

/// Lays out the canvases, and keeps their active rectangles in drawing order.
class UiTree {
public:
    void Add(Canvas& canvas);
    /// Whether a live canvas asks to be drawn before the image effects.
    bool ThroughCamera() const;

    /// What it returns holds until objects are next destroyed.
    const std::vector<UiRect*>& Layout();
    /// As of the last layout.
    UiRect* RectAt(Vec2 screenPoint) const;

private:
    void LayoutRoot(Canvas& canvas);
    void Place(UiRect& rect, const Placement& inherited);
    void SortByCanvas();
    void MarkBehindModal();

    std::vector<Ref<Canvas>> canvases;
    std::vector<UiRect*> order;
};

}  // namespace vantoro
