/*
 * Shows a level's state in its row, with completions read from TrackLevelCompletionUtility.
 * ButtonOf maps a difficulty to its button, both for the methods here and for the list that
 * attaches the click handlers.
 */
#include "screens/menus/TrackLevelItemScript.h"

#include "engine/ui/UiImage.h"
#include "screens/PanelTools.h"
#include "screens/menus/TrackLevelCompletionUtility.h"

namespace vantoro {

void TrackLevelItemScript::SetStrings() {
    for (InitialDifficulty difficulty : kDifficulties)
        SetUpper(ButtonOf(difficulty).label, DifficultyText(difficulty));
}

void TrackLevelItemScript::SetBestTimeText(float time) {
    if (time > 0) BestTimeText->SetText(TrackLevelCompletionUtility::GetTimeString(time, false));
    SetShown(time > 0, BestTimeText);
}

void TrackLevelItemScript::ShowProgress(int chapter, int level) {
    bool open = true;
    for (InitialDifficulty difficulty : kDifficulties) {
        Button& button = ButtonOf(difficulty);
        button.interactable = open;
        SetShown(!open, button.icon);
        // Carries the completion over to the next turn of the loop: with only the first difficulty
        // completed, the first two are open and the third shows its padlock.
        open = button.chosen = TrackLevelCompletionUtility::IsCompleted(chapter, level, difficulty);
    }
}

Button& TrackLevelItemScript::ButtonOf(InitialDifficulty difficulty) const {
    // The order must match the enum's numeric values.
    const Ref<Button> buttons[] = {NormalButton, HardButton, ExtremeButton};
    return *buttons[static_cast<int>(difficulty)];
}

}  // namespace vantoro
