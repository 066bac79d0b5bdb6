/*
 * Keeps the state of every connected pad and merges the buttons into one set, where a button is
 * down if any pad holds it. Take feeds in SDL's events and refuses a second change of a button
 * within a frame, so the caller must offer that event again after the set's BeginFrame. Sticks are
 * not merged in advance: Stick compares the pads when asked.
 */
#include "engine/input/Gamepads.h"

#include <SDL_events.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace vantoro {

// Buttons are cast between the two enums by number, so their order must agree; this checks the
// last one.
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

bool Gamepads::Take(const SDL_Event& event) {
    switch (event.type) {
        // SDL gives a device index when a pad is added, but an instance id in the other events.
        case SDL_CONTROLLERDEVICEADDED: Connect(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Disconnect(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return SetButton(event.cbutton.which, event.cbutton.button,
                             event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            // Four axes are kept, two for each stick; SDL numbers the triggers after them, so they
            // are ignored.
            if (Pad* pad = Find(event.caxis.which); pad && event.caxis.axis < pad->axes.size())
                pad->axes[event.caxis.axis] = event.caxis.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    }
    return true;
}

void Gamepads::LetGo() {
    for (Pad& pad : pads) {
        // Each pad's own buttons must go too, or the next merge would bring them back.
        pad.held.reset();
        pad.axes.fill(0);
    }
    buttons.Clear();
}

Vec2 Gamepads::Stick(int side) const {
    Vec2 furthest;
    for (const Pad& pad : pads) {
        // SDL's vertical axis grows downwards, so it is negated to make up positive.
        const Vec2 stick{pad.axes[2 * side], -pad.axes[2 * side + 1]};
        if (stick.SqrLength() > furthest.SqrLength()) furthest = stick;
    }
    // Rescales the length between the two limits and keeps the direction: a push of 0.535 gives
    // 0.5.
    return furthest.Normalized() * InverseLerp(kDeadZone, kFullDeflection, furthest.Length());
}

Gamepads::Pad* Gamepads::Find(int id) {
    const auto found = std::ranges::find(pads, id, &Pad::id);
    return found == pads.end() ? nullptr : &*found;
}

void Gamepads::Connect(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || Find(id)) return;
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) return Log::Warning("Cannot open a gamepad: {}", SDL_GetError());
    pads.push_back({.device = {device, SDL_GameControllerClose}, .id = id});
    // No event tells of a button that is down already.
    for (int button = 0; button < kButtonCount; ++button)
        pads.back().held[button] =
            SDL_GameControllerGetButton(device, static_cast<SDL_GameControllerButton>(button));
    MergeButtons();
}

void Gamepads::Disconnect(int id) {
    // Erasing the pad also closes its device, and the merge then releases what it alone held.
    std::erase_if(pads, [id](const Pad& pad) { return pad.id == id; });
    MergeButtons();
}

bool Gamepads::SetButton(int id, int button, bool down) {
    Pad* pad = Find(id);
    // An event for an unknown pad or button counts as taken, since refusing it would block the
    // queue.
    if (!pad || button >= kButtonCount) return true;
    if (buttons.Changed(static_cast<GamepadButton>(button))) return false;
    pad->held[button] = down;
    MergeButtons();
    return true;
}

void Gamepads::MergeButtons() {
    std::bitset<kButtonCount> held;
    for (const Pad& pad : pads) held |= pad.held;
    for (int button = 0; button < kButtonCount; ++button)
        buttons.Set(static_cast<GamepadButton>(button), held[button]);
}

}  // namespace vantoro
