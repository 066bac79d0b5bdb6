#pragma once

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"

namespace vantoro {

/// -1 or 1 while only the left or only the right half of the screen is held, and otherwise 0.
inline float HeldHalf() {
    bool left = false, right = false;
    const auto mark = [&](Vec2 position) { (position.x / Display::Width() >= 0.5f ? right : left) = true; };
    for (const Touch& touch : Input::Touches())
        if (touch.phase != TouchPhase::Ended) mark(touch.position);
    if (Input::Held(MouseButton::Left)) mark(Input::MousePosition());
    return right - left;
}

/// Moves `from` towards `side`, starting again at the middle when it was on the other side.
inline float RampOnSide(float from, float side, float change, float limit) {
    return side * std::min(std::max(from * side, 0.f) + change, limit);
}

}  // namespace vantoro
