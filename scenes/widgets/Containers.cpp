/*
 * Makes the rectangles that hold other widgets: screens, panels, rows, columns, grids and
 * scrolling lists. Most of them start from Box or Fill, and those that arrange their children get
 * a LayoutGroup through LineUp. Decoration inside an arranged container has to opt out with
 * ignoreLayout, or it would take up a place among the children. What comes back is a reference to
 * a component on the new object, which the caller goes on to adjust.
 */
#include "engine/ui/UiAnimator.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "scenes/widgets/Looks.h"
#include "scenes/widgets/Widgets.h"

namespace vantoro::Widgets {
namespace {

// Returns the group rather than the rectangle, so that a caller can still set what only some flows
// need, as Grid does with its columns.
LayoutGroup& LineUp(UiRect& rect, Flow flow, float spacing, Vec2 padding = {}) {
    auto& group = rect.GetObject().Add<LayoutGroup>();
    group.flow = flow;
    group.spacing = spacing;
    group.padding = padding;
    return group;
}

/// A short bright stroke on a panel's edge, by one of its square corners.
void AddTrim(UiRect& panel, Vec2 corner) {
    UiImage& trim = Fill(panel, "Trim", kWhite);
    trim.shape = {.fill = Palette::kAccent, .glow = Palette::kAccent.WithAlpha(0.6f), .glowWidth = 14};
    // Without ignoreLayout the panel's column would line the stroke up as one more item.
    trim.Rect().Place(corner).Sized(120, 4).ignoreLayout = true;
}

void AddScrollBar(ScrollView& view) {
    // The bar answers the pointer over a width of 28, but shows only 6 of it, so that it is easy
    // to grab yet looks thin.
    constexpr float kReach = 28, kWidth = 6;
    UiImage& bar = Fill(view, "Bar", kClear);
    bar.blocksPointer = true;
    UiRect& rect = bar.Rect().Place(Anchor::kLeft, {2, 0}).Sized(kReach, -24);
    // Place has set the anchors to a point, so these two lines must come after it. They stretch
    // the bar along the right edge, and its height of -24 then means 24 less than the view's.
    rect.anchorMin = Anchor::kBottomRight;
    rect.anchorMax = Anchor::kTopRight;
    rect.ignoreLayout = true;
    view.bar = bar.GetObject().Add<CanvasGroup>();

    UiImage& groove = Fill(bar, "Groove", Palette::kLine.WithAlpha(0.15f));
    UiImage& thumb = Fill(bar, "Thumb", Palette::kAccent.WithAlpha(0.85f));
    for (UiImage* part : {&groove, &thumb}) {
        part->shape.radius = kWidth / 2;
        // On a stretched rectangle the size is a difference from the parent: 6 - 28 = -22, which
        // leaves 6 of the 28 visible.
        part->Rect().Stretch().size.x = kWidth - kReach;
    }
    view.thumb = thumb.Rect();
}

}  // namespace

UiRect& Box(Parent parent, std::string name) { return parent.object.AddChild(std::move(name)).Add<UiRect>(); }

UiRect& Screen(Parent parent, std::string name, bool active) {
    return MakeScreen(parent.object.AddChild(std::move(name), active));
}

// Components already on the object are kept and reused, which lets a template's root become a
// screen.
UiRect& MakeScreen(SceneObject& object) {
    UiRect& screen = object.GetOrAdd<UiRect>().Stretch();
    object.GetOrAdd<UiAnimator>().entrance = UiMotion{.seconds = 0.2f, .alpha = 0};
    return screen;
}

// The shade is drawn by the screen's own object, so it lies behind the screen's children. It
// blocks the pointer as well as dimming what is below.
void MakeModal(UiRect& screen) {
    screen.GetObject().GetOrAdd<CanvasGroup>().modal = true;
    auto& shade = screen.GetObject().GetOrAdd<UiImage>();
    shade.color = Palette::kNight.WithAlpha(0.6f);
    shade.blocksPointer = true;
}

UiRect& Panel(Parent parent, std::string name, float width) {
    UiImage& backing = Fill(parent, std::move(name), kWhite);
    backing.shape = Looks::PanelShape();
    backing.blocksPointer = true;
    backing.GetObject().Add<UiAnimator>().entrance = UiMotion{.seconds = 0.25f, .offset = {0, -24}};
    // The height is left at 0, as the column takes it from the children.
    UiRect& panel = backing.Rect().Sized(width, 0);
    // On the narrowest screen, 920 units, a margin of 24 at both sides leaves 872, which is the
    // default panel width.
    panel.keepInside = Metrics::kMargin;
    LineUp(panel, Flow::Column, Metrics::kGap, {Metrics::kPadding, Metrics::kPadding});
    AddTrim(panel, Anchor::kTopRight);
    AddTrim(panel, Anchor::kBottomLeft);
    return panel;
}

UiRect& Plate(Parent parent, std::string name) {
    UiImage& backing = Fill(parent, std::move(name), kWhite);
    backing.shape = Looks::PlateShape();
    return LineUp(backing.Rect(), Flow::Row, Metrics::kGap, {24, 10}).Rect();
}

UiRect& Column(Parent parent, std::string name, float spacing) {
    return LineUp(Box(parent, std::move(name)), Flow::Column, spacing).Rect();
}

UiRect& Row(Parent parent, std::string name, float spacing) {
    return LineUp(Box(parent, std::move(name)), Flow::Row, spacing).Rect();
}

UiRect& Grid(Parent parent, std::string name, int columns) {
    LayoutGroup& group = LineUp(Box(parent, std::move(name)), Flow::Grid, Metrics::kGap);
    group.columns = columns;
    return group.Rect();
}

ScrollView& ScrollList(Parent parent, std::string name) {
    constexpr float kFocusRingRoom = 12;
    auto& view = Box(parent, std::move(name)).GetObject().Add<ScrollView>();
    // The padding above and below matches the glow width of Looks::FocusRing, so the ring has room
    // around the first and last items.
    view.content = LineUp(Box(view, "Content"), Flow::Column, Metrics::kGap, {0, kFocusRingRoom}).Rect();
    AddScrollBar(view);
    return view;
}

UiRect& Space(Parent parent, float length) {
    UiRect& space = Box(parent, "Space");
    // The length is set in both directions, so the same space works in a row and in a column.
    space.minSize = {length, length};
    return space;
}

UiImage& Divider(Parent parent) {
    UiImage& line = Fill(parent, "Divider", Palette::kLine);
    line.Rect().Sized(0, 1.5f);
    return line;
}

}  // namespace vantoro::Widgets
