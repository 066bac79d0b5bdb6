/*
 * Plays the interface through a single device: a button is found by name, brought within reach,
 * then confirmed. A mouse or finger scrolls the surrounding list, while a keyboard or gamepad
 * walks the focus there along a path searched through Ui::Neighbour. Input is only queued, so each
 * step runs engine frames before the next look at the interface. What cannot be done ends in a
 * std::runtime_error.
 */
#include "tests/support/SoloPlayer.h"

#include <deque>
#include <set>

#include "core/EnumNames.h"
#include "engine/platform/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"

namespace vantoro {
namespace {

constexpr int kMostTries = 100;

struct Way {
    Vec2 direction;
    Key key;
    GamepadButton button;
};
// Y points up here. Between equally short ways, the earlier entry wins.
constexpr Way kWays[] = {
    {{0, -1}, Key::Down, GamepadButton::DpadDown},
    {{0, 1}, Key::Up, GamepadButton::DpadUp},
    {{-1, 0}, Key::Left, GamepadButton::DpadLeft},
    {{1, 0}, Key::Right, GamepadButton::DpadRight},
};

[[noreturn]] void GiveUp(const std::string& why, const Selectable& control) {
    throw std::runtime_error(why + " " + control.GetObject().name);
}

const Button& FindButton(std::string_view name) {
    const Button* found = nullptr;
    for (const UiRect* rect : Ui::Layout()) {
        const Button* button = rect->GetObject().Get<Button>();
        // The search goes on after a match, so of several usable buttons with this name the last
        // in the layout is taken.
        if (button && rect->GetObject().name == name && button->WasUsable()) found = button;
    }
    if (!found) throw std::runtime_error("No button named " + std::string(name) + " can be used");
    return *found;
}

/// The first step of the shortest way, or null. A slider keeps left and right for itself.
const Way* FirstStep(const Selectable& from, const Selectable& to) {
    // A breadth-first search, so the first arrival at a control is by a shortest way. Marking
    // controls as seen when they are queued keeps loops in the navigation from running forever.
    std::set<const Selectable*> seen{&from};
    std::deque<std::pair<const Selectable*, const Way*>> waiting{{&from, nullptr}};
    for (; !waiting.empty(); waiting.pop_front()) {
        const auto [control, first] = waiting.front();
        if (control == &to) return first;
        for (const Way& way : kWays) {
            if (way.direction.x != 0 && dynamic_cast<const Slider*>(control)) continue;
            const Selectable* next = Ui::Neighbour(*control, way.direction);
            // The step that left the start is handed on unchanged: if Down leads to A and Right
            // from there to B, B still carries Down.
            if (next && seen.insert(next).second) waiting.emplace_back(next, first ? first : &way);
        }
    }
    return nullptr;
}

}  // namespace

std::string NameOf(Device device) { return NameAmong(device, {"Mouse", "Finger", "Keyboard", "Gamepad"}); }

SoloPlayer::SoloPlayer(Device device) : device(device) {
    if (device == Device::Gamepad) gamepad.emplace();
}

void SoloPlayer::Choose(std::string_view name) {
    const Button& button = FindButton(name);
    Points() ? ScrollTo(button) : MoveFocusTo(button);
    // Read the area only now, because scrolling may have moved the button.
    Confirm(button.Rect().ScreenArea().Centre());
}

// The point lies a third of the way along both axes, (400, 300) on a 1200 by 900 screen. With a
// keyboard or gamepad it is unused, and the press goes to whatever has the focus.
void SoloPlayer::PressAnywhere() {
    Confirm(Vec2{static_cast<float>(Display::Width()), static_cast<float>(Display::Height())} / 3);
}

void SoloPlayer::Pause() { Points() ? Choose("PauseButton") : Press(Key::Escape, GamepadButton::East); }

void SoloPlayer::ScrollTo(const Selectable& control) {
    const ScrollView* list = control.Rect().placement.scrollView;
    for (int tries = 0; list; ++tries) {
        const Area view = list->Rect().ScreenArea();
        const float above = control.Rect().ScreenArea().Centre().y - view.Centre().y;
        // In a view 300 high, the control's middle must be less than 142 from the view's middle,
        // which keeps the press off the edge.
        if (std::abs(above) < view.Size().y / 2 - 8) return;
        if (tries == kMostTries) GiveUp("Cannot scroll to", control);
        if (device == Device::Finger) {
            // The finger drags the content along, so a control that is too high needs a downward
            // swipe.
            Swipe(view.Centre(), view.Centre() - Vec2{0, Sign(above) * view.Size().y / 3});
        } else {
            PlayerInput::MoveMouse(view.Centre());
            PlayerInput::TurnWheel(2 * Sign(above));
        }
        PlayerInput::Wait(30);
    }
}

void SoloPlayer::Swipe(Vec2 from, Vec2 to) {
    constexpr int kFrames = 10;
    PlayerInput::PutFinger(from);
    for (int frame = 1; frame <= kFrames; ++frame) {
        PlayerInput::Wait(1);
        PlayerInput::MoveFinger(Lerp(from, to, static_cast<float>(frame) / kFrames));
    }
    // Gives the last move a frame of its own before the finger lifts.
    PlayerInput::Wait(1);
    PlayerInput::LiftFinger(to);
}

void SoloPlayer::MoveFocusTo(const Selectable& control) {
    for (int tries = 0; !control.IsSelected(); ++tries) {
        if (!Ui::Selected()) GiveUp("The focus is lost on the way to", control);
        // The way is searched anew after each press, from where the focus really went.
        const Way* way = FirstStep(*Ui::Selected(), control);
        if (!way || tries == kMostTries) GiveUp("The focus cannot reach", control);
        Press(way->key, way->button);
    }
}

void SoloPlayer::Confirm(Vec2 point) {
    if (device == Device::Mouse) PlayerInput::Click(point);
    if (device == Device::Finger) PlayerInput::TapFinger(point);
    Points() ? PlayerInput::Wait(3) : Press(Key::Enter, GamepadButton::South);
}

void SoloPlayer::Press(Key key, GamepadButton button) {
    gamepad ? gamepad->Press(button) : PlayerInput::Press(key);
    // Hold long enough for a frame to sample the press, then let the release arrive too, so that a
    // repeated press counts as a new one.
    PlayerInput::Wait(2);
    gamepad ? gamepad->Release(button) : PlayerInput::Release(key);
    PlayerInput::Wait(2);
}

}  // namespace vantoro
