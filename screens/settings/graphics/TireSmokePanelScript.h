#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

class Label;

/// Steps through the qualities of tyre smoke.
class TireSmokePanelScript : public SettingsRow {
public:
    void ChangeTireSmokeQuality(int step);

    Ref<Label> TireSmokeQualityText, TireSmokeQualityValueText;
    Ref<Button> TireSmokeQualityDecreaseButton, TireSmokeQualityIncreaseButton;

    void Init() override;
    void SetStrings() override;
    void Refresh() override;
};

}  // namespace vantoro
