#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

class Label;

/// Offers three of the shadow qualities: off, high and ultra.
class ShadowQualityPanel : public SettingsRow {
public:
    void ChangeShadowQuality(int step);

    Ref<Label> ShadowQualityText, ShadowQualityValueText;
    Ref<Button> ShadowQualityDecreaseButton, ShadowQualityIncreaseButton;

    void Init() override;
    void SetStrings() override;
    void Refresh() override;
};

}  // namespace vantoro
