#pragma once

#include "engine/input/Input.h"

struct _SDL_Joystick;

namespace vantoro {

/// A player's hands: these put real SDL events in the queue, which the next frame reads.
/// Positions are screen coordinates. A tap or a click takes two frames to arrive in full.
namespace PlayerInput {

void Press(Key key);
void Release(Key key);
void Tap(Key key);

void MoveMouse(Vec2 position);
void PressMouse(Vec2 position, MouseButton button = MouseButton::Left);
void ReleaseMouse(Vec2 position, MouseButton button = MouseButton::Left);
void Click(Vec2 position);
void TurnWheel(float notches);

void PutFinger(Vec2 position, int finger = 0);
void MoveFinger(Vec2 position, int finger = 0);
void LiftFinger(Vec2 position, int finger = 0);
void TapFinger(Vec2 position);

void CloseWindow();

/// What the desktop may do to the game's window.
enum class WindowChange { FocusLost, FocusGained, Hidden, Shown, Minimised, Restored };
void ChangeWindow(WindowChange change);

/// Does nothing while the current engine runs that many frames, at 60 a second.
void Wait(int frames);

/// In units of gravity and the screen's axes; x is positive when its right edge dips.
void Tilt(Vec3 acceleration);

}  // namespace PlayerInput

/// A gamepad that is plugged in for as long as this lives. SDL samples it once a frame, so a press must
/// last for one.
class VirtualGamepad {
public:
    VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    ~VirtualGamepad();

    void Press(GamepadButton button);
    void Release(GamepadButton button);
    /// Up and right are positive.
    void SetLeftStick(Vec2 deflection);
    void SetRightStick(Vec2 deflection);

private:
    void SetAxes(int firstAxis, Vec2 deflection);

    _SDL_Joystick* joystick;
};

}  // namespace vantoro
