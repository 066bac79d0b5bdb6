#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Slider;
class UiImage;

/// Picks a colour with three sliders: hue, saturation and brightness.
class ColorPicker : public Component {
public:
    /// One slider, and the strips that, side by side on its track, show the colours it leads to.
    struct Channel {
        Ref<Slider> slider;
        std::vector<Ref<UiImage>> strips;
    };
    Channel hue, saturation, brightness;

    /// Raised only for the player's changes.
    Event<Color> onValueChanged;

    Color CurrentColor() const { return color; }
    /// Raises nothing.
    void SetCurrentColor(Color value);

    void OnCreate() override;

private:
    void Listen(Channel& channel, float HsbColor::*part);
    void Show(Channel& channel, float HsbColor::*part, HsbColor base);
    void Show();

    Color color = kWhite;
    HsbColor hsb{0, 0, 1};  // Kept beside the colour, so that hue survives a trip through grey or black.
};

}  // namespace vantoro
