#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/PlayerInput.h"

namespace vantoro {

class Selectable;

enum class Device { Mouse, Finger, Keyboard, Gamepad };
std::string NameOf(Device device);

/// A player who has only one device, and does everything by its events: scrolling and moving the focus too.
/// Runs the current engine's frames, and throws when something cannot be done.
class SoloPlayer {
public:
    explicit SoloPlayer(Device device);

    bool Points() const { return device == Device::Mouse || device == Device::Finger; }
    /// Finds the topmost usable button of that name, and presses it.
    void Choose(std::string_view name);
    /// A press on no control in particular.
    void PressAnywhere();
    void Pause();

private:
    void ScrollTo(const Selectable& control);
    void MoveFocusTo(const Selectable& control);
    void Swipe(Vec2 from, Vec2 to);
    void Confirm(Vec2 point);
    void Press(Key key, GamepadButton button);

    Device device;
    std::optional<VirtualGamepad> gamepad;
};

}  // namespace vantoro
