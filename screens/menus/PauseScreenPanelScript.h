#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Button;

/// The pause screen's texts and first focus. Its buttons call the screen controller.
class PauseScreenPanelScript : public Component {
public:
    void SetStrings();

    Ref<Button> ResumeButton, RestartButton, SettingsButton, MainMenuButton;

    void OnEnable() override;
};

}  // namespace vantoro
