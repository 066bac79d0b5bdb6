/*
 * Turns a press on one of two buttons into a stored game mode and a change of screen. Enabling the
 * panel refreshes its texts, which also attaches the click handlers the first time, and then asks
 * for focus on the infinite button. The choice itself lives in GCtrl.
 */
#include "screens/menus/ChooseGameModePanelScript.h"

#include "core/GCtrl.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {

void ChooseGameModePanelScript::OnEnable() {
    SetStrings();
    ScreenCtrl::instance->SelectButtonLater(InfiniteModeButton);
}

void ChooseGameModePanelScript::Init() {
    // std::exchange returns the old flag, so only the first call gets past this line; otherwise
    // each enabling would add another pair of handlers.
    if (std::exchange(initialized, true)) return;
    InfiniteModeButton->onClick.Add(*this, [this] { GameModeButtonTouched(GameMode::Infinity); });
    TrackModeButton->onClick.Add(*this, [this] { GameModeButtonTouched(GameMode::Track); });
}

void ChooseGameModePanelScript::SetStrings() {
    Init();
    SetUpper(InfiniteModeButton->label, L::infinite);
    SetUpper(TrackModeButton->label, L::track);
}

void ChooseGameModePanelScript::GameModeButtonTouched(GameMode gameMode) {
    GCtrl::instance->gameMode = gameMode;
    ScreenCtrl::instance->SetCurrentScreen(ChoiceScreenOf(gameMode));
    MusicManager::PlayClick();
}

void ChooseGameModePanelScript::InitialDifficultyButtonTouched(InitialDifficulty initialDifficulty) {
    GCtrl::instance->SetInitialDifficulty(initialDifficulty);
    MusicManager::PlayClick();
}

}  // namespace vantoro
