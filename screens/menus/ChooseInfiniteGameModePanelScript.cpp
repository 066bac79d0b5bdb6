/*
 * Lets the player pick the infinite mode and the initial difficulty, and keeps the buttons' chosen
 * marks in step with GCtrl, which holds both choices. A press writes the choice to GCtrl first,
 * then the matching style method reads it back and marks the buttons. Enabling the panel runs the
 * same style methods, so choices made elsewhere show up too.
 */
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {
namespace {

void ShowHint(std::string_view hint) {
    Toast::Show(hint, 2, 1, true);
    MusicManager::PlayClick();
}

}  // namespace

void ChooseInfiniteGameModePanelScript::OnEnable() {
    SetStrings();
    SetGameModeButtonsChosenStyle();
    SetInitialDifficultyButtonsChosenStyle();
    ScreenCtrl::instance->SelectButtonLater(ScreenCtrl::instance->PlayButton);
}

void ChooseInfiniteGameModePanelScript::Init() {
    // OnEnable gets here through SetStrings each time, so the flag keeps one press from running
    // several copies of a handler.
    if (std::exchange(initialized, true)) return;
    ZenModeButton->onClick.Add(*this, [this] { GameModeButtonTouched(InfinityMode::Zen); });
    StandartModeButton->onClick.Add(*this, [this] { GameModeButtonTouched(InfinityMode::Standart); });
    // The lambda copies `difficulty`, since the loop variable is gone by the time a button is
    // pressed.
    for (InitialDifficulty difficulty : kDifficulties)
        ButtonOf(difficulty).onClick.Add(*this, [this, difficulty] {
            InitialDifficultyButtonTouched(difficulty);
        });
    ZenHintModeButton->onClick.Add([] { ShowHint(L::zenModeHint); });
    StandartHintModeButton->onClick.Add([] { ShowHint(L::enduranceModeHint); });
    InitialDifficultyHintModeButton->onClick.Add([] { ShowHint(L::initialDifficultyHint); });
}

void ChooseInfiniteGameModePanelScript::SetStrings() {
    Init();
    SetUpper(ZenModeButton->label, L::zen);
    SetUpper(StandartModeButton->label, L::endurance);
    for (InitialDifficulty difficulty : kDifficulties)
        SetUpper(ButtonOf(difficulty).label, DifficultyText(difficulty));
    SetUpper(PlayButtonText, L::play);
    SetUpper(initialDifficultyText, L::initialDifficulty);
}

void ChooseInfiniteGameModePanelScript::SetGameModeButtonsChosenStyle() {
    const InfinityMode mode = GCtrl::instance->infinityMode;
    ZenModeButton->chosen = mode == InfinityMode::Zen;
    StandartModeButton->chosen = mode == InfinityMode::Standart;
    chosenModeText->SetText(mode == InfinityMode::Zen ? L::zenModeHint : L::enduranceModeHint);
}

void ChooseInfiniteGameModePanelScript::SetInitialDifficultyButtonsChosenStyle() {
    for (InitialDifficulty difficulty : kDifficulties)
        ButtonOf(difficulty).chosen = difficulty == GCtrl::instance->initialDifficulty();
}

void ChooseInfiniteGameModePanelScript::GameModeButtonTouched(InfinityMode gameMode) {
    GCtrl::instance->infinityMode = gameMode;
    // Must follow the assignment, because the marks are worked out from GCtrl and not from the
    // argument.
    SetGameModeButtonsChosenStyle();
    MusicManager::PlayClick();
}

void ChooseInfiniteGameModePanelScript::InitialDifficultyButtonTouched(InitialDifficulty initialDifficulty) {
    GCtrl::instance->SetInitialDifficulty(initialDifficulty);
    SetInitialDifficultyButtonsChosenStyle();
    MusicManager::PlayClick();
}

// The array order must match the enum's numeric values: value 1 yields the hard button. The value
// has to lie between 0 and 2.
Button& ChooseInfiniteGameModePanelScript::ButtonOf(InitialDifficulty difficulty) const {
    const Ref<Button> buttons[] = {NormalDifficultyButton, HardDifficultyButton, ExtremeDifficultyButton};
    return *buttons[static_cast<int>(difficulty)];
}

}  // namespace vantoro
