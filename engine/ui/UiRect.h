#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Area.h"

namespace vantoro {

class Canvas;
class ScrollView;
class UiElement;

/// What a rectangle inherits from those above it, as of the last layout.
struct Placement {
    Area area;  ///< In canvas units, from the screen's bottom left.
    Area clip;
    float pixelsPerUnit = 1;
    float alpha = 1;
    bool interactable = true, blocksPointer = true;
    bool modal = false, behindModal = false;
    /// Still fading in, too faint to have been seen: it takes neither the pointer nor the focus.
    bool appearing = false;
    const Canvas* canvas = nullptr;
    ScrollView* scrollView = nullptr;
    /// Animation, which moves only the picture: a point p is drawn at p * zoom + shift.
    float zoom = 1, fade = 1;
    Vec2 shift;

    Area Pixels() const { return area.Scaled(pixelsPerUnit); }
};

/// The rectangle of an interface object, in canvas units with y up. Every object under a Canvas has one.
/// Layout is worked out afresh whenever it is needed, so all fields may be changed at any time.
class UiRect : public Component {
public:
    /// The corners of the part of the parent that this hangs on, as shares of the parent's size.
    Vec2 anchorMin = Anchor::kCentre, anchorMax = Anchor::kCentre;
    Vec2 pivot = Anchor::kCentre;
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// Along an axis where the anchors lie apart, this is added to their span. Elsewhere, and in a
    /// LayoutGroup, it is the size itself, and 0 means as large as the content.
    Vec2 size;
    /// The least that a size taken from the content may be.
    Vec2 minSize;
    /// When set, it is never larger than its parent less this margin on each side.
    std::optional<float> keepInside;
    /// In a LayoutGroup, its share of the spare room. In a row, equal shares give equal widths.
    float grow = 0;
    /// Placed by its anchors even though the parent has a LayoutGroup.
    bool ignoreLayout = false;

    /// Puts anchors and pivot on one point of the parent, such as Anchor::kTopLeft.
    UiRect& Place(Vec2 anchor, Vec2 offset = {});
    /// Covers the parent, less a margin on each side.
    UiRect& Stretch(float margin = 0);
    UiRect& Sized(float width, float height);
    UiRect& Grow(float share = 1);

    /// Where it is on the screen now, in pixels. Lays the interface out, so it is not for every frame.
    Area ScreenArea() const;

    // For the toolkit itself.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// Whether it can do with less height than it prefers, as it scrolls or holds something that does.
    bool CanShrink() const;
    /// Where its anchors put it.
    Area AreaIn(const Area& parent) const;
    Placement placement;
    std::vector<UiElement*> elements;  ///< The live ones on this object.
    std::vector<UiRect*> children;     ///< The active ones, as of the last layout.
};

}  // namespace vantoro
