#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

enum class Orientation;

/// Which ways a phone's screen may turn.
class OrientationPanelScript : public SettingsRow {
public:
    void OrientationButtonTouched(Orientation orientation);

    void Init() override;
    void Refresh() override;
    void SetStrings() override;
};

}  // namespace vantoro
