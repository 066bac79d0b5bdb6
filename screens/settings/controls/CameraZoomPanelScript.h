/*
 * Describes a settings row whose slider and step buttons share one way of changing the zoom.
 */
#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

class Label;
class Slider;

/// How far behind the vehicle the camera keeps.
class CameraZoomPanelScript : public SettingsRow {
public:
    // Accepts any value and stores it within 0 to 1.
    void SetZoom(float zoom);

    // At 0.05, twenty steps cover the range from 0 to 1.
    float CameraZoomChangeStep = 0.05f;
    Ref<Label> CameraZoomText, CameraZoomSliderText;
    Ref<Slider> CameraZoomSlider;
    Ref<Button> CameraZoomDecreaseButton, CameraZoomIncreaseButton;

    void Init() override;
    void Refresh() override;
    void SetStrings() override;

private:
    // Takes -1 for a step down and 1 for a step up.
    void Step(float direction);
};

}  // namespace vantoro
