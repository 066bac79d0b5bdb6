/*
 * Collects SDL events in a queue and applies them to the devices once a frame, after which the
 * free functions in Input answer from that state. An event that would undo a change made in the
 * same frame stays in the queue with all those behind it, so a quick tap is still seen as a press
 * and then a release. Key axes and actions are updated last, from the finished state. All of it
 * hangs on one current InputSystem, without which reading input throws.
 */
#include "engine/input/Input.h"

#include <SDL_events.h>

#include <stdexcept>
#include <utility>

#include "engine/System.h"
#include "engine/assets/Data.h"
#include "engine/base/Time.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Actions.h"
#include "engine/input/Gamepads.h"
#include "engine/input/KeyAxis.h"
#include "engine/input/Pointers.h"

namespace vantoro {
namespace {

class InputSystem final : public System {
public:
    static inline InputSystem* current = nullptr;

    InputSystem() {
        for (const auto& [name, axis] : Data::Load("input.json")["axes"].Members())
            axes.emplace_back(name, axis);
        // Set last, so that a failure while loading the axes leaves no pointer to an unfinished
        // object.
        current = this;
    }
    ~InputSystem() override { current = nullptr; }

    /// What is given to a stopped program is dropped, not kept for its return; only the gamepads it has
    /// are still counted.
    void OnStop(bool stopped) override {
        this->stopped = stopped;
        if (stopped) std::erase_if(waiting, [](const SDL_Event& event) { return !ChangesDevices(event); });
    }
    void OnEvent(const SDL_Event& event) override {
        if (!stopped || ChangesDevices(event)) waiting.push_back(event);
    }

    void AfterEvents() override {
        // The last frame's state must be saved before new events are taken, as Pressed and
        // Released compare the two.
        BeginFrame();
        TakeWaitingEvents();
        if (std::exchange(forgetting, false)) Absorb();
        if (stopped) LetGo();
        for (KeyAxis& axis : axes) axis.Advance(Time::Delta());
        // Comes last because listeners may read other input, and should find keys, pads and axes
        // already up to date.
        ActionDocument::PollAll();
    }

    ButtonSet<Key, SDL_NUM_SCANCODES> keys;
    Pointers pointers;
    Gamepads gamepads;
    Accelerometer accelerometer;
    std::vector<KeyAxis> axes;

    /// Events that come in the next frame were given during this one.
    void Forget() {
        // Clears what has arrived so far; the flag makes the next AfterEvents do the same with
        // what arrives until then.
        Absorb();
        forgetting = true;
    }

private:
    static bool ChangesDevices(const SDL_Event& event) {
        return event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED;
    }

    /// Nothing reads as held while the program is stopped, and it finds nothing held on its return.
    void LetGo() {
        keys.Clear();
        pointers.LetGo();
        gamepads.LetGo();
        accelerometer.LetGo();
        for (KeyAxis& axis : axes) axis.value = 0;
    }

    void BeginFrame() {
        keys.BeginFrame();
        pointers.BeginFrame();
        gamepads.buttons.BeginFrame();
    }

    /// Takes every waiting event into the devices' state, and then reports no change.
    void Absorb() {
        // Each pass stands for a frame: down, up and down again of one key need three.
        do {
            BeginFrame();
            TakeWaitingEvents();  // After a new frame's beginning, it takes at least one.
        } while (!waiting.empty());
        // Makes both states equal, so a key that is still down reads as held but not as pressed.
        BeginFrame();
    }

    /// Stops at the first event that must wait, so that their order is kept.
    void TakeWaitingEvents() {
        // If a key goes down and up in one frame, the down is taken and the up waits for the next
        // frame, along with everything after it.
        auto next = waiting.begin();
        while (next != waiting.end() && Take(*next)) ++next;
        waiting.erase(waiting.begin(), next);
    }

    bool Take(const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) return TakeKey(event.key);
        accelerometer.Take(event);
        // A refusal by either keeps the event at the head of the queue, to be offered again next
        // frame.
        return pointers.Take(event) && gamepads.Take(event);
    }

    bool TakeKey(const SDL_KeyboardEvent& event) {
        // The system's repeats of a key held down are no new presses, so they are used up without
        // effect.
        if (event.repeat) return true;
        const SDL_Scancode code = event.keysym.scancode;
        const Key key =
            code == SDL_SCANCODE_AC_BACK ? Key::Escape : static_cast<Key>(code);  // A phone's back key.
        // Another change would put the key back to its state of the last frame, and both changes
        // would go unseen.
        if (keys.Changed(key)) return false;
        keys.Set(key, event.type == SDL_KEYDOWN);
        return true;
    }

    // Oldest first; what a frame could not take stays at the front for the next one.
    std::vector<SDL_Event> waiting;
    bool forgetting = false, stopped = false;
};

InputSystem& Devices() {
    if (!InputSystem::current) throw std::logic_error("Input is read without an engine");
    return *InputSystem::current;
}

}  // namespace

namespace Input {

bool Held(Key key) { return Devices().keys.Held(key); }
bool Pressed(Key key) { return Devices().keys.Pressed(key); }
bool Released(Key key) { return Devices().keys.Released(key); }

bool AnyPressed() {
    const InputSystem& devices = Devices();
    // Only button sets are asked, so pushing a stick does not count.
    return devices.keys.AnyPressed() || devices.pointers.buttons.AnyPressed() ||
           devices.gamepads.buttons.AnyPressed();
}

bool AnyHeld() {
    const InputSystem& devices = Devices();
    return devices.keys.AnyHeld() || devices.pointers.buttons.AnyHeld() || devices.gamepads.buttons.AnyHeld();
}

bool Held(MouseButton button) { return Devices().pointers.buttons.Held(button); }
bool Pressed(MouseButton button) { return Devices().pointers.buttons.Pressed(button); }
bool Released(MouseButton button) { return Devices().pointers.buttons.Released(button); }
Vec2 MousePosition() { return Devices().pointers.position; }
Vec2 Wheel() { return Devices().pointers.wheel; }
std::span<const Touch> Touches() { return Devices().pointers.touches; }
Vec3 Acceleration() { return Devices().accelerometer.Reading(); }

int GamepadCount() { return Devices().gamepads.Count(); }
bool Held(GamepadButton button) { return Devices().gamepads.buttons.Held(button); }
bool Pressed(GamepadButton button) { return Devices().gamepads.buttons.Pressed(button); }
bool Released(GamepadButton button) { return Devices().gamepads.buttons.Released(button); }
Vec2 LeftStick() { return Devices().gamepads.Stick(0); }
Vec2 RightStick() { return Devices().gamepads.Stick(1); }

void ForgetEarlierInput() { Devices().Forget(); }

float Axis(std::string_view name) {
    for (const KeyAxis& axis : Devices().axes)
        if (axis.name == name) return axis.value;
    // An unknown name throws instead of reading as 0, which would look like an axis at rest.
    throw std::invalid_argument("There is no input axis " + std::string(name));
}

std::unique_ptr<System> MakeSystem() { return std::make_unique<InputSystem>(); }

}  // namespace Input
}  // namespace vantoro
