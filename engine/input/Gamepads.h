#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/input/ButtonSet.h"
#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace vantoro {

/// A deflection below this is rest, and one above the upper limit is full.
inline constexpr float kDeadZone = 0.15f, kFullDeflection = 0.92f;

/// The connected gamepads, merged into one.
class Gamepads {
public:
    /// Returns false for an event that must wait, because it would hide one already taken in this frame.
    bool Take(const SDL_Event& event);
    /// Every button up and every stick at rest, without a release.
    void LetGo();
    int Count() const { return static_cast<int>(pads.size()); }
    /// 0 is the left stick and 1 the right; of all pads, the one pushed furthest.
    Vec2 Stick(int side) const;

    static constexpr int kButtonCount = static_cast<int>(GamepadButton::DpadRight) + 1;
    ButtonSet<GamepadButton, kButtonCount> buttons;

private:
    struct Pad {
        std::unique_ptr<_SDL_GameController, void (*)(_SDL_GameController*)> device;
        int id;
        std::bitset<kButtonCount> held{};
        std::array<float, 4> axes{};
    };

    Pad* Find(int id);
    void Connect(int deviceIndex);
    void Disconnect(int id);
    bool SetButton(int id, int button, bool down);
    void MergeButtons();

    std::vector<Pad> pads;
};

}  // namespace vantoro
