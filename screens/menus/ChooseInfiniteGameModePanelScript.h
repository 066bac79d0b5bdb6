#pragma once

#include "core/GameMode.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// Asks for zen or endurance and for the initial difficulty. The screen controller's play button is on it.
class ChooseInfiniteGameModePanelScript : public Component {
public:
    void Init();
    void SetStrings();
    void SetGameModeButtonsChosenStyle();
    void SetInitialDifficultyButtonsChosenStyle();
    void GameModeButtonTouched(InfinityMode gameMode);
    void InitialDifficultyButtonTouched(InitialDifficulty initialDifficulty);

    Ref<Button> ZenModeButton, StandartModeButton;
    Ref<Button> NormalDifficultyButton, HardDifficultyButton, ExtremeDifficultyButton;
    Ref<Button> ZenHintModeButton, StandartHintModeButton, InitialDifficultyHintModeButton;
    Ref<Label> initialDifficultyText, PlayButtonText;
    Ref<Label> chosenModeText;  ///< Says what the chosen mode is about.

    void OnEnable() override;

private:
    Button& ButtonOf(InitialDifficulty difficulty) const;

    bool initialized = false;
};

}  // namespace vantoro
