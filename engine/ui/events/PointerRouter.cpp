/*
 * Turns touches and the mouse into presses. A press belongs to the element it began on, so later
 * moves and the release go there wherever the pointer is, unless a drag is handed over to a list.
 * Begin and End lay the tree out first, because hit tests read the last layout. A press is passed
 * on to the focus, and a move of the focus in turn ends hovering.
 */
#include "engine/ui/events/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/Focus.h"
#include "engine/ui/layout/UiTree.h"

namespace vantoro {
namespace {

// The mouse shares the list of presses with the fingers, so no touch may use this id.
constexpr int kMouse = -1;
// In canvas units.
constexpr float kDragThreshold = 14;
constexpr float kWheelNotch = 120;

}  // namespace

void PointerRouter::ReadInput() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch.id, touch.position, true);
        else if (touch.phase == TouchPhase::Ended)
            End(touch.id, touch.position);
        else
            Move(touch.id, touch.position);
    }
    // A finger moves the mouse too, and must not count twice.
    if (Input::Touches().empty())
        ReadMouse();
    else
        mouseInUse = false;
    // Comes after ReadMouse, so that a focus move in the same frame wins; hovering returns once
    // the mouse moves again.
    if (focus.MovedThisFrame()) mouseInUse = false;
    // Noted even while fingers are down, or the movement they gave the mouse would later count as
    // its own.
    lastMousePosition = Input::MousePosition();
    ReadWheel();
}

void PointerRouter::ReadMouse() {
    const Vec2 position = Input::MousePosition();
    mouseInUse |= position != lastMousePosition;
    // End runs in each frame without the button, and returns at once when there is no press to
    // end.
    if (Input::Pressed(MouseButton::Left))
        Begin(kMouse, position, false);
    else if (Input::Held(MouseButton::Left))
        Move(kMouse, position);
    else
        End(kMouse, position);
}

void PointerRouter::ReadWheel() {
    if (Input::Wheel().y == 0) return;
    tree.Layout();
    const UiRect* hit = tree.RectAt(Input::MousePosition());
    if (!hit) return;
    auto* view = hit->GetObject().GetInParents<ScrollView>();
    if (view) view->ScrollBy(-Input::Wheel().y * kWheelNotch);
}

void PointerRouter::UpdateHover() { hovered = mouseInUse ? ElementAt(lastMousePosition) : nullptr; }

UiElement* PointerRouter::ElementAt(Vec2 position) const {
    const UiRect* hit = tree.RectAt(position);
    // A press on what has not yet been seen was meant for something else.
    if (!hit || hit->placement.behindModal || hit->placement.appearing) return nullptr;
    // Only the frontmost blocking rectangle and its parents are tried; what lies behind it is not
    // reached.
    for (const SceneObject* object = &hit->GetObject(); object; object = object->Parent())
        if (const auto* rect = object->Get<UiRect>())
            for (UiElement* element : rect->elements)
                if (element->TakesPointer()) return element;
    return nullptr;
}

PointerRouter::Press* PointerRouter::Find(int id) {
    const auto press = std::ranges::find(presses, id, &Press::id);
    return press == presses.end() ? nullptr : &*press;
}

bool PointerRouter::IsPressing(const UiElement& element) const {
    return std::ranges::any_of(presses, [&](const Press& press) { return press.element == &element; });
}

void PointerRouter::Begin(int id, Vec2 position, bool isTouch) {
    tree.Layout();
    UiElement* element = ElementAt(position);
    // One press for each id and one for each element: a second finger on an element already
    // pressed is ignored.
    if (!element || Find(id) || IsPressing(*element)) return;
    focus.FollowPointer(dynamic_cast<Selectable*>(element));
    presses.push_back({id, element, {.position = position, .pressPosition = position, .isTouch = isTouch}});
    element->OnPointerDown(presses.back().event);
}

void PointerRouter::Move(int id, Vec2 position) {
    Press* press = Find(id);
    if (!press || !press->element || !press->element->IsLive()) return;
    press->event.delta = position - press->event.position;
    press->event.position = position;
    // The threshold is compared in pixels: at 2 pixels per unit, a drag starts beyond 28.
    const float threshold = kDragThreshold * press->element->Rect().placement.pixelsPerUnit;
    if (!press->dragging && (position - press->event.pressPosition).Length() > threshold) StartDrag(*press);
    if (press->dragging) press->element->OnPointerDrag(press->event);
}

/// A drag that the pressed element has no use for scrolls the list that it is in.
void PointerRouter::StartDrag(Press& press) {
    // Set before the early return, so that the choice between element and list is made once per
    // press.
    press.dragging = true;
    auto* view = press.element->GetObject().GetInParents<ScrollView>();
    if (!view || press.element->KeepsDrag(press.event)) return;
    press.element->OnPointerUp(press.event, false);
    press.element = view;
    view->OnPointerDown(press.event);
}

void PointerRouter::End(int id, Vec2 position) {
    if (!Find(id)) return;
    // Copied and taken off the list before the element is told, so that IsPressing no longer
    // counts this press during OnPointerUp, and changes to the list cannot disturb it.
    Press press = *Find(id);
    std::erase_if(presses, [id](const Press& other) { return other.id == id; });
    if (!press.element || !press.element->IsLive()) return;
    tree.Layout();
    press.event.position = position;
    press.element->OnPointerUp(press.event, press.element == ElementAt(position));
}

}  // namespace vantoro
