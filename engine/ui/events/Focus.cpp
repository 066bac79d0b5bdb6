/*
 * Keeps one control selected for keyboard and gamepad, moves the selection while a direction is
 * held, and submits to it. ReadInput runs these steps in turn, and about four times a second it
 * also checks that the selection can still take the focus. Select chooses from outside, and puts
 * off a control that is still appearing. The selection outlives its highlight: FollowPointer hides
 * the highlight, and a move or a submit key brings it back.
 */
#include "engine/ui/events/Focus.h"

#include <limits>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/Navigation.h"
#include "engine/ui/layout/UiTree.h"

namespace vantoro {
namespace {

// In seconds.
constexpr float kRepeatDelay = 0.4f, kRepeatInterval = 0.09f;
constexpr float kWatchInterval = 0.25f;
constexpr float kRecoveryDelay = 0.9f;  // Screens may take half a second to choose a control themselves.

constexpr float kStickThreshold = 0.55f;
constexpr float kScrollStep = 160;  // Canvas units.

struct DirectionBinding {
    Key key;
    GamepadButton button;
    Vec2 direction;
};
constexpr DirectionBinding kDirections[] = {
    {Key::Up, GamepadButton::DpadUp, {0, 1}},
    {Key::Down, GamepadButton::DpadDown, {0, -1}},
    {Key::Left, GamepadButton::DpadLeft, {-1, 0}},
    {Key::Right, GamepadButton::DpadRight, {1, 0}},
};

// Keys and buttons come before the stick, which must lean far enough in total: (0.5, 0.4) has
// length 0.64 and counts as right. A tie goes to up or down.
Vec2 HeldDirection() {
    for (const auto& [key, button, direction] : kDirections)
        if (Input::Held(key) || Input::Held(button)) return direction;
    const Vec2 stick = Input::LeftStick();
    if (stick.Length() < kStickThreshold) return {};
    return std::abs(stick.x) > std::abs(stick.y) ? Vec2{Sign(stick.x), 0} : Vec2{0, Sign(stick.y)};
}

bool SubmitPressed() {
    return Input::Pressed(Key::Enter) || Input::Pressed(Key::KeypadEnter) ||
           Input::Pressed(GamepadButton::South);
}

bool SubmitHeld() {
    return Input::Held(Key::Enter) || Input::Held(Key::KeypadEnter) || Input::Held(GamepadButton::South);
}

Vec2 ScreenSize() { return {static_cast<float>(Display::Width()), static_cast<float>(Display::Height())}; }

}  // namespace

Focus::Focus(UiTree& tree) : tree(tree), lastPlace(Anchor::kCentre), visible(!Platform::IsPhone()) {}

Selectable* Focus::Selected() const { return selected && selected->IsLive() ? selected.Get() : nullptr; }

Selectable* Focus::Shown() const {
    return visible && Navigation::CanFocus(Selected()) ? Selected() : nullptr;
}

void Focus::Select(Selectable* control) {
    // A direction still held from steering must not walk off the control that a new screen offers.
    nextRepeat = std::numeric_limits<float>::infinity();
    awaited = nullptr;
    if (control && control->IsAppearing()) {
        awaited = control;
        control = nullptr;
    }
    MoveTo(control);
}

/// A control on a screen that is fading in takes the focus as the screen comes into sight.
void Focus::TakeAwaited() {
    if (!awaited) return;
    if (awaited->IsUsable())
        MoveTo(std::exchange(awaited, nullptr).Get());
    else if (!awaited->IsAppearing())
        awaited = nullptr;  // It has gone before it was seen.
}

void Focus::FollowPointer(Selectable* pressed) {
    visible = false;
    if (Navigation::CanFocus(pressed)) selected = pressed;
}

void Focus::MoveTo(Selectable* control) {
    selected = control;
    // Gives a new selection, even an empty one, the full delay before Watch steps in.
    lastSeen = Time::Real();
    if (!Selected()) return;
    if (auto* view = control->GetObject().GetInParents<ScrollView>()) view->Reveal(control->Rect());
}

void Focus::ReadInput() {
    moved = false;
    // Comes first, so that a key in this same frame acts on the control that has just come into
    // sight.
    TakeAwaited();
    ReadDirection();
    ReadSubmit();
    if (Time::Real() >= nextWatch) Watch();
}

void Focus::ReadDirection() {
    const Vec2 direction = HeldDirection();
    // A new direction acts at once, then repeats after 0.4 seconds and every 0.09 from there: at
    // 0, 0.4, 0.49. Letting go also counts as a change, so the next press is new again.
    const bool fresh = direction != heldDirection;
    heldDirection = direction;
    if (direction == Vec2{} || (!fresh && Time::Real() < nextRepeat)) return;
    nextRepeat = Time::Real() + (fresh ? kRepeatDelay : kRepeatInterval);
    Move(direction);
}

/// Like a click it acts when let go, so the same press never reaches the screen that it opens.
void Focus::ReadSubmit() {
    if (SubmitPressed()) {
        // The control is remembered at the press. If another is selected by the time of the
        // release, nothing is submitted.
        submitting = Selected() && selected->navigable && selected->IsUsable() ? selected : nullptr;
        visible = true;
    } else if (submitting && !SubmitHeld()) {
        Selectable* control = std::exchange(submitting, nullptr).Get();
        if (control == Selected()) control->OnSubmit();
    }
}

void Focus::Move(Vec2 direction) {
    const Navigation::Rects& rects = tree.Layout();
    if (!Navigation::CanFocus(Selected())) {
        Recover();
    } else if (!selected->OnMove(direction)) {
        // Reached when the control has not used up the direction in OnMove. A list that
        // ListToScroll names is scrolled by 160 first, and while it gives way the selection stays.
        // Then comes the next control, or with none ahead the one that WrapAround finds.
        Selectable* next = Navigation::Next(rects, *selected, direction);
        if (ScrollView* list = Navigation::ListToScroll(rects, *selected, next);
            list && list->ScrollBy(-direction.y * kScrollStep))
            return;
        if (!next) next = Navigation::WrapAround(rects, *selected, direction);
        if (next) MoveTo(next);
    }
    if (Selected()) visible = moved = true;
}

void Focus::Watch() {
    nextWatch = Time::Real() + kWatchInterval;
    // With the highlight hidden, a lost selection stays lost until a direction is pressed.
    if (!visible) return;
    const Navigation::Rects& rects = tree.Layout();
    if (Navigation::CanFocus(Selected())) {
        const Vec2 centre = selected->Rect().placement.Pixels().Centre();
        // Kept as shares of the screen, so that it holds when the size changes: (0.5, 0.25) is
        // (960, 270) at 1920 by 1080.
        lastPlace = {centre.x / ScreenSize().x, centre.y / ScreenSize().y};
        lastSeen = Time::Real();
    } else if (awaited || !Navigation::Nearest(rects, {})) {
        // The clock starts afresh while a control is awaited or there is none to choose, so
        // recovery waits its full delay after that.
        lastSeen = Time::Real();
    } else if (Time::Real() - lastSeen >= kRecoveryDelay) {
        Recover();
    }
}

void Focus::Recover() { MoveTo(Navigation::Nearest(tree.Layout(), lastPlace * ScreenSize())); }

}  // namespace vantoro
