#pragma once

#include "core/GameMode.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// A level at a difficulty; as it comes, none.
struct LevelChoice {
    int chapter = -1, level = -1;
    InitialDifficulty difficulty = InitialDifficulty::Normal;

    explicit operator bool() const { return chapter >= 0; }
    bool operator==(const LevelChoice&) const = default;
};

/// The result of a level: won, with its times and reward, or failed.
class TrackSuccessFailPanel : public Component {
public:
    /// Shows only the buttons that revive or end the run.
    void OfferRevive();
    /// Shows the buttons that lead on from a finished run.
    void EndRunButtonTouched();
    void SetStrings();
    void SetTimeTexts();
    void SetDiamondsTexts();
    void InitNextLevelButton();

    // Both search from `level` to the end of the chapter.
    static LevelChoice FindNextLevelOnNormalNotCompleted(int chapter, int level);
    static LevelChoice FindNextLevelDifficultyNotCompleted(int chapter, int level);

    // Set before the panel is shown. Times are seconds; a previous best of 0 or less is none.
    bool Success = false;
    float Time = 0, PrevBestTimeCurrentDifficulty = 0, PrevBestTimeAllDifficulties = 0;
    int DiamondReward = 0;  ///< Already paid.

    Ref<Label> chapterLevelText, successFailText;
    Color successColor = kWhite, failColor = kWhite;
    Ref<SceneObject> successRows;  ///< Holds the times, the reward and the balance.
    Ref<Label> timeText, timeValueText, timeBestText, timeBestValueText;
    Ref<Label> timeBestOverallText, timeBestValueOverallText;
    Ref<Label> diamondsRewardText, diamondsRewardValueText, diamondsOverallText, diamondsOverallValueText;
    Ref<Button> continueButton, reviveButton, homeButton, playAgainButton, menuButton, nextLevelButton;

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vantoro
