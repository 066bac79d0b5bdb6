/*
 * Builds one row per level and keeps references to the rows so that they can be removed again. The
 * caller supplies the level names and the action that starts a level, while progress and best
 * times come from TrackLevelCompletionUtility. CreateLevelItems only appends, so ClearLevelsList
 * has to run before a refill, or the old rows stay beside the new ones.
 */
#include "screens/menus/TrackChaptersLevelsPanelScript.h"

#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "screens/menus/TrackLevelItemScript.h"

namespace vantoro {

void TrackChaptersLevelsPanelScript::OnEnable() { ScreenCtrl::instance->SelectButtonLater(BackButton); }

void TrackChaptersLevelsPanelScript::ClearLevelsList() {
    for (const auto& item : levelItemsList) item->GetObject().DestroyNow();
    levelItemsList.clear();
}

void TrackChaptersLevelsPanelScript::CreateLevelItems(int number, int chapter,
                                                      const NameFunction& getNameFunc,
                                                      const StartAction& chapterLevelInitDifficultyAction) {
    for (int level = 0; level < number; ++level) {
        auto& item = *LevelButtonTemplate.Instantiate(ContainerTransform.Get()).Get<TrackLevelItemScript>();
        item.LevelText->SetText(std::to_string(level + 1) + ": " + getNameFunc(chapter, level));
        item.SetStrings();
        // std::bind_front stores copies of the action and the three values, so the handlers do not
        // depend on the reference parameters after this call.
        for (InitialDifficulty difficulty : kDifficulties)
            item.ButtonOf(difficulty)
                .onClick.Add(std::bind_front(chapterLevelInitDifficultyAction, chapter, level, difficulty));
        item.ShowProgress(chapter, level);

        float bestTime = 0;
        // The returned bool is not needed, as a `bestTime` of -1 already makes SetBestTimeText
        // hide the label.
        TrackLevelCompletionUtility::checkIfLevelIsCompletedOnAnyDifficulty(chapter, level, bestTime);
        item.SetBestTimeText(bestTime);
        levelItemsList.push_back(item);
    }
}

}  // namespace vantoro
