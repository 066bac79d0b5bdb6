#pragma once

#include "core/GameMode.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;

/// Asks for the game mode: infinite or track.
class ChooseGameModePanelScript : public Component {
public:
    void Init();
    void SetStrings();
    void GameModeButtonTouched(GameMode gameMode);
    void InitialDifficultyButtonTouched(InitialDifficulty initialDifficulty);

    Ref<Button> InfiniteModeButton, TrackModeButton;

    void OnEnable() override;

private:
    bool initialized = false;
};

}  // namespace vantoro
