/*
 * Measures and places a group's children as a column, a row or a grid. Each query builds a
 * short-lived flow object, which sums up the children and then answers for a width, a height or an
 * arrangement, so nothing is kept that could go stale. Widths are settled first, since a child's
 * preferred height depends on its width. The y axis points up, so columns and grids start at the
 * room's top and subtract as they go.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace vantoro {
namespace {

/// The children that a group lays out.
class Members {
public:
    explicit Members(const LayoutGroup& group) : group(group) {
        ForEach([&](const UiRect& child) {
            ++count;
            shares += child.grow;
        });
    }
    template <class Call>
    void ForEach(Call&& call) const {
        for (UiRect* child : group.Rect().children)
            if (!child->ignoreLayout) call(*child);
    }
    // Three items have two gaps; none or one has no gap, never a negative one.
    float Gaps(int items) const { return group.spacing * static_cast<float>(std::max(items - 1, 0)); }
    float Widest() const {
        float widest = 0;
        ForEach([&](const UiRect& child) { widest = std::max(widest, child.PreferredWidth()); });
        return widest;
    }

    const LayoutGroup& group;
    int count = 0;
    float shares = 0;
};

/// The length of a child across the flow.
float Across(float own, float room) { return own > 0 ? std::min(own, room) : room; }

/// Puts a child in a cell, which it fills along the axes where `size` is as large.
void Put(UiRect& child, const Area& cell, Vec2 size, Vec2 alignment) {
    // The alignment shares out what the child leaves free: 60 in a cell of 100 at 0.5 starts 20
    // in. At 0 it sits at the left or the bottom, at 1 at the right or the top.
    const Vec2 corner = cell.min + (cell.Size() - size) * alignment;
    child.placement.area = {corner, corner + size};
}

class ColumnFlow : Members {
public:
    using Members::Members;

    float Width() const { return Widest(); }
    float Height(float width) const {
        float height = Gaps(count);
        ForEach([&](const UiRect& child) { height += child.PreferredHeight(Across(child.size.x, width)); });
        return height;
    }
    void Arrange(const Area& room) const {
        // Negative when the children need more than there is.
        const float spare = room.Size().y - Height(room.Size().x);
        float weights = 0;
        ForEach([&](const UiRect& child) { weights += Weight(child, spare); });
        // Alignment only matters when no child takes up the difference. With 100 to spare and
        // alignment 0.5, the first child starts 50 below the top.
        float top = room.max.y - (weights > 0 ? 0 : spare * (1 - group.alignment.y));
        ForEach([&](UiRect& child) {
            const float width = Across(child.size.x, room.Size().x);
            // With 100 to spare, children that grow by 1 and 3 get 25 and 75 more. When room is
            // lacking, `spare` is negative and the same line takes height away.
            const float extra = weights > 0 ? spare * Weight(child, spare) / weights : 0;
            const float height = std::max(child.PreferredHeight(width) + extra, 0.f);
            Put(child, {{room.min.x, top - height}, {room.max.x, top}}, {width, height}, group.alignment);
            top -= height + group.spacing;
        });
    }

private:
    /// Its part in the room to spare, or in the room that is lacking.
    static float Weight(const UiRect& child, float spare) {
        // CanShrink counts as 1 or 0, so a lack is split evenly among the children that can
        // shrink, whatever their sizes.
        return spare >= 0 ? child.grow : child.CanShrink();
    }
};

class RowFlow : Members {
public:
    // Sorts the widths into gaps and set widths, widths that may yield, and the width that one
    // share must have for each growing child to get what it prefers. Widths of 60 at grow 1 and
    // 100 at grow 2 want 60 and 50 a share, so a share is 60 and the two ask for 180.
    explicit RowFlow(const LayoutGroup& group) : Members(group), fixed(Gaps(count)) {
        ForEach([&](const UiRect& child) {
            if (child.grow > 0)
                shareWanted = std::max(shareWanted, child.PreferredWidth() / child.grow);
            else
                (child.size.x > 0 ? fixed : yielding) += child.PreferredWidth();
        });
    }

    float Width() const { return fixed + yielding + shareWanted * shares; }
    float Height(float width) const {
        float height = 0;
        ForEach([&](const UiRect& child) {
            height = std::max(height, child.PreferredHeight(WidthOf(child, width)));
        });
        return height;
    }
    void Arrange(const Area& room) const {
        // Growing children use up any extra room, so alignment only applies without them. A row
        // that is too wide starts at the left edge.
        const float spare = shares > 0 ? 0 : std::max(room.Size().x - Width(), 0.f);
        float left = room.min.x + spare * group.alignment.x;
        ForEach([&](UiRect& child) {
            const Vec2 size{WidthOf(child, room.Size().x), Across(child.size.y, room.Size().y)};
            Put(child, {{left, room.min.y}, {left + size.x, room.max.y}}, size, group.alignment);
            left += size.x + group.spacing;
        });
    }

private:
    /// When room is short, all but the children of a set width give way in proportion.
    float WidthOf(const UiRect& child, float room) const {
        // Take a room of 300 with 100 fixed, 150 yielding and 100 wanted by growing children: 200
        // are free for 250, so the squeeze is 0.8. The yielding ones get 120 and the growing ones
        // share the other 80. Without a shortage the squeeze is 1, and the growing ones share all
        // that is left.
        const float free = std::max(room - fixed, 0.f), wanted = Width() - fixed;
        const float squeeze = wanted > free ? free / wanted : 1;
        if (child.grow > 0) return (free - yielding * squeeze) * child.grow / shares;
        return child.size.x > 0 ? child.size.x : child.PreferredWidth() * squeeze;
    }

    float fixed, yielding = 0, shareWanted = 0;
};

class GridFlow : Members {
public:
    // There are no more columns than children, and at least one, so that the divisions hold for an
    // empty group. Five children in two columns make (5 + 1) / 2 = 3 lines.
    explicit GridFlow(const LayoutGroup& group)
        : Members(group),
          columns(Clamp(count, 1, std::max(group.columns, 1))),
          lines((count + columns - 1) / columns) {}

    float Width() const { return Widest() * static_cast<float>(columns) + Gaps(columns); }
    float Height(float width) const { return CellHeight(width) * static_cast<float>(lines) + Gaps(lines); }
    void Arrange(const Area& room) const {
        const float height = CellHeight(room.Size().x);
        int index = 0;
        ForEach([&](UiRect& child) {
            const int line = index / columns, column = index++ % columns;
            // Five children in three columns, in a width of 320 with spacing 10, get cells of 100
            // in the first line and of 155 in the last.
            const float width = CellWidth(room.Size().x, std::min(columns, count - line * columns));
            const Vec2 corner{room.min.x + (width + group.spacing) * static_cast<float>(column),
                              room.max.y - height - (height + group.spacing) * static_cast<float>(line)};
            Put(child, {corner, corner + Vec2{width, height}},
                {Across(child.size.x, width), Across(child.size.y, height)}, group.alignment);
        });
    }

private:
    float CellWidth(float width, int cells) const {
        return std::max(width - Gaps(cells), 0.f) / static_cast<float>(cells);
    }
    // All lines share one height, that of the tallest child measured at the cell width of a full
    // line.
    float CellHeight(float width) const {
        float height = 0;
        ForEach([&](const UiRect& child) {
            height = std::max(height, child.PreferredHeight(CellWidth(width, columns)));
        });
        return height;
    }

    // `columns` has to be declared before `lines`, which is initialised from it.
    int columns, lines;
};

// The flows have no common base, so `call` must be generic and return the same type for each of
// them.
template <class Call>
auto WithFlow(const LayoutGroup& group, Call&& call) {
    if (group.flow == Flow::Row) return call(RowFlow(group));
    if (group.flow == Flow::Grid) return call(GridFlow(group));
    return call(ColumnFlow(group));
}

}  // namespace

float LayoutGroup::PreferredWidth() const {
    return WithFlow(*this, [](const auto& lineUp) { return lineUp.Width(); }) + 2 * padding.x;
}

float LayoutGroup::PreferredHeight(float width) const {
    const float inner = std::max(width - 2 * padding.x, 0.f);
    return WithFlow(*this, [&](const auto& lineUp) { return lineUp.Height(inner); }) + 2 * padding.y;
}

bool LayoutGroup::CanShrink() const { return std::ranges::any_of(Rect().children, &UiRect::CanShrink); }

bool LayoutGroup::Arrange(Placement& inherited) {
    const Area room{inherited.area.min + padding, inherited.area.max - padding};
    WithFlow(*this, [&](const auto& lineUp) { lineUp.Arrange(room); });
    // Tells UiTree::Place that the areas are set; it then places only the children that ignore the
    // layout.
    return true;
}

}  // namespace vantoro
