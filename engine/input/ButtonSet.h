#pragma once

#include <bitset>

namespace vantoro {

/// Buttons that are down now and were down in the last frame. An unknown button is never down.
template <class Button, std::size_t kCount>
class ButtonSet {
public:
    void BeginFrame() { before = now; }
    /// Nothing is down, and no release is reported for what was.
    void Clear() {
        now.reset();
        before.reset();
    }
    void Set(Button button, bool down) {
        if (Known(button)) now[Index(button)] = down;
    }

    bool Held(Button button) const { return Known(button) && now[Index(button)]; }
    bool Changed(Button button) const { return Known(button) && now[Index(button)] != before[Index(button)]; }
    bool Pressed(Button button) const { return Changed(button) && Held(button); }
    bool Released(Button button) const { return Changed(button) && !Held(button); }
    bool AnyPressed() const { return (now & ~before).any(); }
    bool AnyHeld() const { return now.any(); }
    bool AnyChanged() const { return now != before; }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }
    static bool Known(Button button) { return Index(button) < kCount; }

    std::bitset<kCount> now, before;
};

}  // namespace vantoro
