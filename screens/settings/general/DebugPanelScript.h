#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

/// Debug mode, which is never saved, with its switches and the button that copies its log.
class DebugPanelScript : public SettingsRow {
public:
    void DebugButtonTouched();

    Ref<SceneObject> debugSwitches;

    void Init() override;
    void Refresh() override;
};

}  // namespace vantoro
