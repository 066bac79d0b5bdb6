#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

enum class ButtonPosition;

/// The corner in which a run shows its pause button.
class PausePositionPanelScript : public SettingsRow {
public:
    void PauseButtonTouched(ButtonPosition position);

    void Init() override;
    void Refresh() override;
    void SetStrings() override;
};

}  // namespace vantoro
