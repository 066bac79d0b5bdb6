/*
 * Declares the interface size row, which has its own label, slider and buttons.
 */
#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

class Label;
class Slider;

/// The size of the whole interface.
class UIScalePanelScript : public SettingsRow {
public:
    // Counts positions, not gaps, and must be at least 2, as the slider's value is divided by one
    // less.
    int numberOfSteps = 10;
    Ref<Label> UIScaleText;
    Ref<Slider> UIScaleSlider;
    Ref<Button> UIScaleDecreaseButton, UIScaleIncreaseButton;

    void Init() override;
    void Refresh() override;
    void SetStrings() override;

private:
    void SetScale(float scale);
};

}  // namespace vantoro
