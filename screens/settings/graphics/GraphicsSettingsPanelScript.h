#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

class Label;

/// Resolution, antialiasing, bloom, aberration, interface post-processing and full screen.
class GraphicsSettingsPanelScript : public SettingsRow {
public:
    /// 0, 2, 4 or 8 samples. The outline styles draw without, and the record then keeps it as a wish.
    static void SetAntialiasing(int value);
    static void SetUIPostProcessing();
    static void SetFullscreen();
    static constexpr int TwoPowX(int power) { return static_cast<int>(1u << (power & 31)); }

    void DecreaseResolutionStep();
    void IncreaseResolutionStep();
    /// From the slider, which counts in fives of percent.
    void setResolution(float v);
    void SetResolutionValueText();
    void ChangeAntialiasingStep(bool increase);
    void BloomButtonTouched();
    void ChromaticAberrationButtonTouched();
    void UIPostProcessingButtonTouched();
    void FullscreenButtonTouched();

    int MinResolution = 50, MaxResolution = 100;
    Ref<Label> resolutionValueText;

    void Init() override;
    void Refresh() override;
    void SetStrings() override;

private:
    void ChangeResolution(int percent);
    void ShowResolution();
    void ShowAntialiasing();
    void ShowCheckboxes();
};

}  // namespace vantoro
