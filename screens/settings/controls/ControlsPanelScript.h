#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

enum class ControlsInput;

/// The direction of steering, and touch or tilt.
class ControlsPanelScript : public SettingsRow {
public:
    void ControlsNormalInverseButtonTouched(bool normal);
    void ControlsTouchTiltButtonTouched(ControlsInput controlsInput);

    void Init() override;
    void Refresh() override;
    void SetStrings() override;
};

}  // namespace vantoro
