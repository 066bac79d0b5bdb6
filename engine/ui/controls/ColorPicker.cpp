/*
 * Keeps a colour and its hue, saturation and brightness in step with three sliders. A slider's
 * change updates one part, rebuilds the colour, redraws the strips and then raises the event;
 * setting the colour from code redraws without raising it.
 */
#include "engine/ui/controls/ColorPicker.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Slider.h"

namespace vantoro {

void ColorPicker::OnCreate() {
    Listen(hue, &HsbColor::h);
    Listen(saturation, &HsbColor::s);
    Listen(brightness, &HsbColor::b);
    Show();
}

void ColorPicker::SetCurrentColor(Color value) {
    if (value == color) return;
    color = value;
    hsb = HsbColor::From(value);
    Show();
}

void ColorPicker::Listen(Channel& channel, float HsbColor::*part) {
    channel.slider->onValueChanged.Add(*this, [this, part](float value) {
        // Only this part changes. Brightness at 0 makes the colour black, yet hue and saturation
        // stay for when it rises again.
        hsb.*part = value;
        color = hsb.ToColor();
        Show();
        onValueChanged.Invoke(color);
    });
}

void ColorPicker::Show() {
    Show(hue, &HsbColor::h, {0, 1, 1});
    Show(saturation, &HsbColor::s, {hsb.h, 0, Lerp(0.35f, 1.f, hsb.b)});  // Never so dark as to show nothing.
    Show(brightness, &HsbColor::b, {hsb.h, hsb.s, 0});
}

void ColorPicker::Show(Channel& channel, float HsbColor::*part, HsbColor base) {
    // Silent, or showing a value would call the listener that asked for it.
    channel.slider->SetValueSilently(hsb.*part);
    // Four strips give steps of 0.25, each starting at the colour where the one before ended.
    const float step = 1 / static_cast<float>(channel.strips.size());
    for (const Ref<UiImage>& strip : channel.strips) {
        strip->shape.fill = base.ToColor();
        base.*part = Clamp01(base.*part + step);
        strip->shape.fillEnd = base.ToColor();
    }
}

}  // namespace vantoro
