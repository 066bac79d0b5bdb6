#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/math/Vec.h"

namespace vantoro {

class System;

/// A key by its place on the keyboard, whatever the layout. The numbers are the USB usage codes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter = 40, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, RightControl = 228, RightShift, RightAlt,
};

enum class GamepadButton {
    South, East, West, North, Select, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on

/// Left is "button 0", which a finger also presses.
enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;  ///< The same from Began to Ended.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The player's devices as they stand in this frame. Positions are screen coordinates.
///
/// A button or a finger changes at most once a frame; what came faster waits for the next one. So the
/// briefest tap is Pressed and Held in one frame and Released in the next, each at its own position.
namespace Input {

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// Whether any key, mouse button or gamepad button went down in this frame.
bool AnyPressed();
bool AnyHeld();

/// The first finger on the screen moves the mouse and holds its left button.
bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);
Vec2 MousePosition();
/// Notches turned in this frame; y is positive away from the player.
Vec2 Wheel();

/// Oldest first. On a phone the mouse is a finger while its left button is down.
std::span<const Touch> Touches();
/// In units of gravity and the screen's axes: x is positive when the right edge dips. Zero without a sensor.
Vec3 Acceleration();

/// All connected gamepads act as one.
int GamepadCount();
bool Held(GamepadButton button);
bool Pressed(GamepadButton button);
bool Released(GamepadButton button);
/// Up and right are positive. Zero inside the dead zone, and never longer than 1.
Vec2 LeftStick();
Vec2 RightStick();

/// What has been given until the end of this frame reaches nobody: whatever is held stays held, but no press
/// or release of it is reported, in this frame or later.
void ForgetEarlierInput();

/// An axis of assets/input.json, -1 to 1. Throws for a name that is not there.
float Axis(std::string_view name);

/// The engine's side.
std::unique_ptr<System> MakeSystem();

}  // namespace Input
}  // namespace vantoro
