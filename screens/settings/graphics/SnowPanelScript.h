#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

/// Switches the drifting particles, for which the vehicle watches the record.
class SnowPanelScript : public SettingsRow {
public:
    void SnowButtonTouched();

    void Init() override;
    void Refresh() override;
    void SetStrings() override;
};

}  // namespace vantoro
