/*
 * Rebuilds the whole layout on each call to Layout: every live root canvas is sized to the screen,
 * its active rectangles are gathered, and Place goes down the tree, handing each child its
 * parent's adjusted placement. This appends parents before their children, which gives the drawing
 * order. Sorting by canvas must come next, and marking what is behind a modal last, since that
 * reads the final order. Hit tests walk the same list from its end, the front.
 */
#include "engine/ui/layout/UiTree.h"

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"

namespace vantoro {
namespace {

/// An object that only groups others is as large as its parent.
UiRect& RectOf(SceneObject& object) {
    UiRect* rect = object.Get<UiRect>();
    // The rectangle is added to the object for good, so later layouts find it there.
    return rect ? *rect : object.Add<UiRect>().Stretch();
}

void GatherChildren(UiRect& rect) {
    const SceneObject& object = rect.GetObject();
    rect.children.clear();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (!object.Child(i).ActiveInScene()) continue;
        rect.children.push_back(&RectOf(object.Child(i)));
        GatherChildren(*rect.children.back());
    }
}

bool IsBehind(const UiRect* a, const UiRect* b) {
    const Canvas &first = *a->placement.canvas, &second = *b->placement.canvas;
    return first.sortingOrder != second.sortingOrder ? first.sortingOrder < second.sortingOrder
                                                     : first.planeDistance > second.planeDistance;
}

bool IsLive(const Ref<Canvas>& canvas) { return canvas && canvas->IsLive(); }

}  // namespace

void UiTree::Add(Canvas& canvas) {
    // A canvas enabled again moves to the end instead of being listed twice, and so comes in front
    // of others of equal order and distance. Entries whose canvas has gone are dropped on the way.
    std::erase_if(canvases, [&](const Ref<Canvas>& known) { return !known || known == &canvas; });
    canvases.push_back(canvas);
}

bool UiTree::ThroughCamera() const {
    return std::ranges::any_of(canvases, [](const Ref<Canvas>& canvas) {
        return IsLive(canvas) && canvas->mode == CanvasMode::ThroughCamera;
    });
}

const std::vector<UiRect*>& UiTree::Layout() {
    order.clear();
    // Canvases under another are reached through their root; laying them out here as well would
    // list their rectangles twice.
    for (const Ref<Canvas>& canvas : canvases)
        if (IsLive(canvas) && canvas == &canvas->Root()) LayoutRoot(*canvas);
    SortByCanvas();
    MarkBehindModal();
    return order;
}

void UiTree::LayoutRoot(Canvas& canvas) {
    const Vec2 screen{static_cast<float>(Display::Width()), static_cast<float>(Display::Height())};
    const auto* scaler = canvas.GetObject().Get<CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->PixelsPerUnit(screen) : 1;
    UiRect& root = canvas.Rect();
    // On a screen of 2760 by 1840 with a reference of 920 by 920, a unit is min(3, 2) = 2 pixels
    // and the root measures 1380 by 920.
    root.placement.area = {{}, screen / pixelsPerUnit};
    GatherChildren(root);
    Place(root, {.clip = root.placement.area, .pixelsPerUnit = pixelsPerUnit});
}

/// The rectangle's own area has been set.
void UiTree::Place(UiRect& rect, const Placement& inherited) {
    // Kept aside, because taking over the inherited placement overwrites it.
    const Area area = rect.placement.area;
    rect.placement = inherited;
    rect.placement.area = area;
    for (UiElement* element : rect.elements) element->Adjust(rect.placement);
    order.push_back(&rect);

    Placement handedDown = rect.placement;
    // Only the modal rectangle itself keeps the mark. If its descendants had it too, the later
    // ones would put their earlier siblings behind a modal.
    handedDown.modal = false;
    bool arranged = false;
    for (UiElement* element : rect.elements) arranged |= element->Arrange(handedDown);
    for (UiRect* child : rect.children) {
        if (!arranged || child->ignoreLayout) child->placement.area = child->AreaIn(area);
        Place(*child, handedDown);
    }
}

/// An insertion sort: it is stable, the list is nearly in order, and it allocates nothing.
void UiTree::SortByCanvas() {
    // Each rectangle that belongs further back is rotated to just after the last one it is not
    // behind, so equals keep their order.
    for (auto next = order.begin(); next != order.end(); ++next)
        if (next != order.begin() && IsBehind(*next, next[-1]))
            std::rotate(std::upper_bound(order.begin(), next, *next, IsBehind), next, next + 1);
}

void UiTree::MarkBehindModal() {
    bool covered = false;
    for (auto rect = order.rbegin(); rect != order.rend(); ++rect) {
        (*rect)->placement.behindModal = covered;
        // Set after the rectangle's own mark, so that a modal is not behind itself. Its children
        // come later in the list and have been passed by then.
        covered |= (*rect)->placement.modal;
    }
}

UiRect* UiTree::RectAt(Vec2 screenPoint) const {
    for (auto rect = order.rbegin(); rect != order.rend(); ++rect) {
        const Placement& placement = (*rect)->placement;
        if (placement.blocksPointer &&
            placement.area.Within(placement.clip).Contains(screenPoint / placement.pixelsPerUnit) &&
            std::ranges::any_of((*rect)->elements, &UiElement::BlocksPointer))
            return *rect;
    }
    return nullptr;
}

}  // namespace vantoro
