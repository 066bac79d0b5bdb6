#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/ButtonSet.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace vantoro {

/// The mouse and the fingers, each standing in for the other.
class Pointers {
public:
    void BeginFrame();
    /// Returns false for an event that must wait, because it would hide one already taken in this frame.
    bool Take(const SDL_Event& event);
    /// Lifts every button and finger without a release.
    void LetGo();

    ButtonSet<MouseButton, 3> buttons;
    Vec2 position, wheel;
    std::vector<Touch> touches;

private:
    bool MoveMouse(Vec2 to);
    bool SetMouseButton(int sdlButton, bool down, Vec2 at);
    bool PutFinger(std::int64_t finger, Vec2 at);
    bool MoveFinger(std::int64_t finger, Vec2 to, TouchPhase phase);

    std::vector<std::int64_t> fingers;  // The device's name for each of the touches.
    int nextTouchId = 0;
    int leadingTouchId = -1;  // The one that acts as the mouse.
};

}  // namespace vantoro
