/*
 * Merges SDL's mouse and finger events into one set of buttons, one position and a list of
 * touches. BeginFrame drops the touches that ended; Take then accepts events, and refuses one that
 * has to wait for the next frame. The vectors fingers and touches run in parallel, one index for
 * one finger, so both must grow and shrink together. The touch with leadingTouchId also drives the
 * left button and the position.
 */
#include "engine/input/Pointers.h"

#include <SDL_events.h>

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"

namespace vantoro {
namespace {

// The mouse acting as a finger, and a finger that has lifted while its touch is still shown for
// this frame.
constexpr std::int64_t kMouseFinger = INT64_MIN, kLiftedFinger = INT64_MIN + 1;

Vec2 OnScreen(int x, int y) {
    return Display::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
}

// SDL gives fingers as fractions with y down; here y goes up, so 0.25 on a height of 800 becomes
// 600.
Vec2 OnScreen(const SDL_TouchFingerEvent& finger) {
    return {finger.x * static_cast<float>(Display::Width()),
            (1 - finger.y) * static_cast<float>(Display::Height())};
}

/// SDL's own imitations of one device by the other, which would count everything twice.
bool IsImitation(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default: return false;
    }
}

}  // namespace

void Pointers::BeginFrame() {
    buttons.BeginFrame();
    wheel = {};
    // Both erasures pick the same entries, since a lift marks the finger and ends its touch
    // together.
    std::erase(fingers, kLiftedFinger);
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
}

// A forgotten finger that is still down has no entry, so its later moves and lift do nothing.
// nextTouchId runs on, so no old id comes back.
void Pointers::LetGo() {
    buttons.Clear();
    wheel = {};
    fingers.clear();
    touches.clear();
    leadingTouchId = -1;
}

bool Pointers::Take(const SDL_Event& event) {
    if (IsImitation(event)) return true;
    switch (event.type) {
        case SDL_MOUSEMOTION: return MoveMouse(OnScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return SetMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                                  OnScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: wheel += {event.wheel.preciseX, event.wheel.preciseY}; return true;
        case SDL_FINGERDOWN: return PutFinger(event.tfinger.fingerId, OnScreen(event.tfinger));
        case SDL_FINGERMOTION:
            return MoveFinger(event.tfinger.fingerId, OnScreen(event.tfinger), TouchPhase::Moved);
        case SDL_FINGERUP:
            return MoveFinger(event.tfinger.fingerId, OnScreen(event.tfinger), TouchPhase::Ended);
        default: return true;
    }
}

bool Pointers::MoveMouse(Vec2 to) {
    // A move in the same frame as a click waits, or the click would be seen at the wrong place.
    if (buttons.AnyChanged() || !MoveFinger(kMouseFinger, to, TouchPhase::Moved)) return false;
    position = to;
    return true;
}

bool Pointers::SetMouseButton(int sdlButton, bool down, Vec2 at) {
    if (sdlButton > SDL_BUTTON_RIGHT) return true;
    const MouseButton button = sdlButton == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : sdlButton == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                               : MouseButton::Middle;
    if (button == MouseButton::Left && Platform::IsPhone())
        return down ? PutFinger(kMouseFinger, at) : MoveFinger(kMouseFinger, at, TouchPhase::Ended);
    if (buttons.Changed(button)) return false;
    buttons.Set(button, down);
    position = at;
    return true;
}

bool Pointers::PutFinger(std::int64_t finger, Vec2 at) {
    if (std::ranges::count(fingers, finger)) return true;
    // A press now would hide the release from this frame.
    if (buttons.Released(MouseButton::Left)) return false;
    fingers.push_back(finger);
    touches.push_back({.id = nextTouchId++, .position = at, .phase = TouchPhase::Began});
    // Only a finger that finds the left button up takes the lead; others are just touches.
    if (!buttons.Held(MouseButton::Left)) {
        leadingTouchId = touches.back().id;
        buttons.Set(MouseButton::Left, true);
        position = at;
    }
    return true;
}

bool Pointers::MoveFinger(std::int64_t finger, Vec2 to, TouchPhase phase) {
    const auto found = std::ranges::find(fingers, finger);
    if (found == fingers.end()) return true;
    Touch& touch = touches[found - fingers.begin()];
    // The first frame must show Began at the starting point, even if the finger has moved or
    // lifted since.
    if (touch.phase == TouchPhase::Began) return false;
    touch.position = to;
    touch.phase = phase;
    // The device may use its id again at once; the mark keeps the new finger from matching this
    // entry.
    if (phase == TouchPhase::Ended) *found = kLiftedFinger;
    if (touch.id == leadingTouchId) {
        position = to;
        buttons.Set(MouseButton::Left, phase != TouchPhase::Ended);
    }
    return true;
}

}  // namespace vantoro
