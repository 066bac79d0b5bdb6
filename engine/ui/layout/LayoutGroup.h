#pragma once

#include "engine/ui/UiElement.h"

namespace vantoro {

enum class Flow { Column, Row, Grid };

/// Lines up the active children, from the top or the left, and prefers the size that they need.
/// A child fills a column's width or a row's height, unless its own `size` gives one.
class LayoutGroup : public UiElement {
public:
    Flow flow = Flow::Column;
    float spacing = 0;
    Vec2 padding;  ///< On each side.
    /// Where the children go when there is room to spare.
    Vec2 alignment = Anchor::kCentre;
    /// A grid's cells are of equal width, and those of a short last line share the whole width.
    int columns = 2;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool CanShrink() const override;
    bool Arrange(Placement& inherited) override;
};

}  // namespace vantoro
