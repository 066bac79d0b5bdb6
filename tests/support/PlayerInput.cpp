/*
 * Plays the part of the player's devices. Keys, mouse, fingers, tilt and window changes become SDL
 * events in the queue, and nothing comes of them until the engine runs a frame, which Wait does.
 * Positions are given in the game's display coordinates and turned here into what SDL reports for
 * each device. The gamepad takes another way: it is a virtual joystick, and SDL itself makes the
 * events from its state.
 */
#include "tests/support/PlayerInput.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"

namespace vantoro {
namespace {

void Push(SDL_Event event) {
    // SDL gives 0 when a filter drops the event and a negative number on failure. Both throw,
    // since a test would otherwise go on without its input.
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
}

void PushKey(Uint32 type, Key key) {
    SDL_Event event{.key = {}};
    event.type = type;
    // Only the scancode is filled in, and the values of Key are used as scancodes directly.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    Push(event);
}

SDL_Point InWindow(Vec2 position) {
    const Vec2 point = Display::ToWindowPoint(position);
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

void PushMouseButton(Uint32 type, Vec2 position, MouseButton button) {
    // Indexed by MouseButton, so the order has to match the enum.
    constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    SDL_Event event{.button = {}};
    event.type = type;
    event.button.button = kButtons[static_cast<int>(button)];
    event.button.x = InWindow(position).x;
    event.button.y = InWindow(position).y;
    Push(event);
}

void PushFinger(Uint32 type, Vec2 position, int finger) {
    SDL_Event event{.tfinger = {}};
    event.type = type;
    event.tfinger.fingerId = finger;
    // SDL gives fingers as shares of the window, with y counted from the top, while the game
    // counts it from the bottom. At a height of 720, y = 180 becomes 1 - 0.25 = 0.75.
    event.tfinger.x = position.x / static_cast<float>(Display::Width());
    event.tfinger.y = 1 - position.y / static_cast<float>(Display::Height());
    Push(event);
}

// Turns a vector from the axes of the screen as it is held into the fixed axes of the device. In
// LandscapeLeft, down on the screen, (0, -1, 0), becomes (-1, 0, 0). z stays, as the turn is about
// that axis.
Vec3 InDeviceAxes(Vec3 v) {
    switch (Display::Turn()) {
        case ScreenTurn::PortraitUpsideDown: return {-v.x, -v.y, v.z};
        case ScreenTurn::LandscapeLeft: return {v.y, -v.x, v.z};
        case ScreenTurn::LandscapeRight: return {-v.y, v.x, v.z};
        default: return v;
    }
}

}  // namespace

namespace PlayerInput {

void Press(Key key) { PushKey(SDL_KEYDOWN, key); }
void Release(Key key) { PushKey(SDL_KEYUP, key); }
// Both events are queued with no frame between them, so the game meets press and release together.
void Tap(Key key) {
    Press(key);
    Release(key);
}

void MoveMouse(Vec2 position) {
    SDL_Event event{.motion = {}};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = InWindow(position).x;
    event.motion.y = InWindow(position).y;
    Push(event);
}
void PressMouse(Vec2 position, MouseButton button) { PushMouseButton(SDL_MOUSEBUTTONDOWN, position, button); }
void ReleaseMouse(Vec2 position, MouseButton button) { PushMouseButton(SDL_MOUSEBUTTONUP, position, button); }
void Click(Vec2 position) {
    // The pointer is moved there first, as a real mouse cannot press where it has not gone.
    MoveMouse(position);
    PressMouse(position);
    ReleaseMouse(position);
}
void TurnWheel(float notches) {
    SDL_Event event{.wheel = {}};
    event.type = SDL_MOUSEWHEEL;
    // Only the precise value is set, so that parts of a notch can be sent; the whole-number y
    // stays 0.
    event.wheel.preciseY = notches;
    Push(event);
}

void PutFinger(Vec2 position, int finger) { PushFinger(SDL_FINGERDOWN, position, finger); }
void MoveFinger(Vec2 position, int finger) { PushFinger(SDL_FINGERMOTION, position, finger); }
void LiftFinger(Vec2 position, int finger) { PushFinger(SDL_FINGERUP, position, finger); }
void TapFinger(Vec2 position) {
    PutFinger(position);
    LiftFinger(position);
}

void CloseWindow() { Push({.type = SDL_QUIT}); }

void ChangeWindow(WindowChange change) {
    // Indexed by WindowChange, so the order has to match the enum.
    constexpr SDL_WindowEventID kEvents[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                             SDL_WINDOWEVENT_HIDDEN,     SDL_WINDOWEVENT_SHOWN,
                                             SDL_WINDOWEVENT_MINIMIZED,  SDL_WINDOWEVENT_RESTORED};
    SDL_Event event{.window = {}};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = Window::Current().Id();
    event.window.event = kEvents[static_cast<int>(change)];
    Push(event);
}

void Wait(int frames) {
    // The step is fixed at a sixtieth of a second, whatever framesPerSecond a fixture has set.
    for (int frame = 0; frame < frames; ++frame) Engine::Current().Frame(1.0 / 60);
}

void Tilt(Vec3 acceleration) {
    // The input is in units of gravity, and an accelerometer at rest reports the push against
    // gravity, hence the minus. An upright device, (0, -1, 0), sends about 9.8 on y.
    const Vec3 push = InDeviceAxes(acceleration) * -SDL_STANDARD_GRAVITY;
    SDL_Event event{.sensor = {}};
    event.type = SDL_SENSORUPDATE;
    for (int axis = 0; axis < 3; ++axis) event.sensor.data[axis] = push[axis];
    Push(event);
}

}  // namespace PlayerInput

VirtualGamepad::VirtualGamepad() {
    // A test has no focused window, and SDL would keep the pad's events from it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A failed attach gives a negative index, which cannot be opened either, so the one check
    // below covers both steps.
    joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    if (!joystick) throw std::runtime_error(SDL_GetError());
    SDL_JoystickUpdate();  // SDL takes an axis's first reading for its rest position.
}

VirtualGamepad::~VirtualGamepad() {
    // The id is read while the joystick is still open. Detaching needs a device index, and that
    // can shift as other devices come and go, so it is looked up by the id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void VirtualGamepad::Press(GamepadButton button) {
    // The button's value is used as SDL's button number. SDL takes it in at its next joystick
    // update.
    SDL_JoystickSetVirtualButton(joystick, static_cast<int>(button), SDL_PRESSED);
}
void VirtualGamepad::Release(GamepadButton button) {
    SDL_JoystickSetVirtualButton(joystick, static_cast<int>(button), SDL_RELEASED);
}
void VirtualGamepad::SetLeftStick(Vec2 deflection) { SetAxes(SDL_CONTROLLER_AXIS_LEFTX, deflection); }
void VirtualGamepad::SetRightStick(Vec2 deflection) { SetAxes(SDL_CONTROLLER_AXIS_RIGHTX, deflection); }

void VirtualGamepad::SetAxes(int firstAxis, Vec2 deflection) {
    const auto raw = [](float value) {
        // Without the clamp, a value beyond 1 would not fit into 16 bits. 0.5 gives 16383.
        return static_cast<Sint16>(Clamp(value, -1.f, 1.f) * SDL_JOYSTICK_AXIS_MAX);
    };
    SDL_JoystickSetVirtualAxis(joystick, firstAxis, raw(deflection.x));
    // SDL numbers each stick's y axis right after its x axis and counts y downwards, so up, 1, is
    // sent as -32767.
    SDL_JoystickSetVirtualAxis(joystick, firstAxis + 1, raw(-deflection.y));
}

}  // namespace vantoro
