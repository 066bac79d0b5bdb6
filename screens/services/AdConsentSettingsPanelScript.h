#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

/// The checkbox for personalised ads. A change holds from the next video that is loaded.
class AdConsentSettingsPanelScript : public SettingsRow {
public:
    void PersonalizedButtonTouched();
    void SetPersonalizedButtonChosenStyle();

    void Init() override;
    void Refresh() override { SetPersonalizedButtonChosenStyle(); }
    void SetStrings() override;
};

}  // namespace vantoro
