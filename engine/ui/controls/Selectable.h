#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/UiElement.h"

namespace vantoro {

class CanvasGroup;
class Label;
class UiImage;

struct ControlColors {
    Color fill = kClear, fillEnd = kClear, border = kClear, glow = kClear;
    Color content = kWhite;  ///< Of the text and the icon.
};

/// A control's colours in each of its states. "Focused" is also under the mouse.
struct ControlLook {
    ControlColors normal, focused, pressed, disabled;
    ControlColors chosen, chosenFocused;
};

/// A control that can be pressed and can hold the focus.
class Selectable : public UiElement {
public:
    bool interactable = true;
    /// Off, it is for the pointer only: keys and gamepads never reach it.
    bool navigable = true;
    /// Shown as the option in force, or as ticked.
    bool chosen = false;

    // What the look colours. All are optional.
    std::shared_ptr<const ControlLook> look;
    Ref<UiImage> face, icon;
    Ref<Label> label;
    Ref<CanvasGroup> tick;  ///< Seen only while chosen.

    /// Gives it the focus, and scrolls it into view.
    void Select();
    bool IsSelected() const;
    /// Live and interactable, as are the groups above it, not behind a modal group, and seen.
    bool IsUsable() const;
    /// The same as of the last layout, without a new one.
    bool WasUsable() const;
    /// Would be usable, but what it is on is still fading in.
    bool IsAppearing() const;

    /// Enter or the south button has been pressed and let go on it.
    virtual void OnSubmit() {}
    /// A direction has been pressed on it. Returns whether it used that itself, so that the focus stays.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

    void OnEnable() override;
    void Adjust(Placement& placement) override;
    void Animate(float seconds) override;
    bool BlocksPointer() const override { return true; }
    bool TakesPointer() const override { return true; }

private:
    bool WouldBeUsable() const;
    const ControlColors& WantedColors() const;

    std::optional<ControlColors> shown;  // None until first drawn, so a screen opens in its final colours.
};

}  // namespace vantoro
