#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// Asks what to do about saves that cannot be read.
class FailedLoadSettingsPanelScript : public Component {
public:
    void setStrings();

    Ref<Label> FailedLoadText;
    Ref<Button> TryLoadAgainButton, CreateNewSettingsButton;

    void OnFirstFrame() override;
};

}  // namespace vantoro
