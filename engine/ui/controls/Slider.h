#pragma once

#include "engine/base/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace vantoro {

/// A value chosen along a horizontal track, by the pointer or by left and right.
class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// How far one press of left or right moves it; whole numbers move by 1.
    float keyStep = 0.05f;
    /// Raised whenever the value really changes, also by SetValue.
    Event<float> onValueChanged;

    /// The fill and the handle are children of the track, and their anchors follow the value.
    Ref<UiRect> track, fill, handle;

    float Value() const { return value; }
    /// Keeps it within the range.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);

    void Adjust(Placement& placement) override;
    bool OnMove(Vec2 direction) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer, bool inside) override;
    bool KeepsDrag(const PointerEvent& pointer) const override;

private:
    void MoveTo(const PointerEvent& pointer);

    float value = 0;
    // The track's ends when pressed, as shares of the screen's width: a slider may rescale its own screen.
    float pressedLeft = 0, pressedRight = 1;
};

}  // namespace vantoro
