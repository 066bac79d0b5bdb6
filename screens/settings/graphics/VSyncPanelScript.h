/*
 * Declares a row whose one button flips a flag in the record.
 */
#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

/// Switches vertical sync.
class VSyncPanelScript : public SettingsRow {
public:
    void VSyncButtonTouched();

    void Init() override;
    void Refresh() override;
    void SetStrings() override;
};

}  // namespace vantoro
