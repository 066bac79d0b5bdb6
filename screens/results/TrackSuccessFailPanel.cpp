/*
 * Presents the result of a track run and offers the next level to play. Enabling the panel sets
 * the texts, starts two diamond counts with the routine of DefeatPanelScript, and picks the next
 * level by up to three searches of the completions. OfferRevive and EndRunButtonTouched switch
 * between two sets of buttons. Success, Time, the reward and the previous bests are only read by
 * these methods, so they need their values before the panel is enabled.
 */
#include "screens/results/TrackSuccessFailPanel.h"

#include <span>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "core/util/StringUtility.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "screens/results/DefeatPanelScript.h"

namespace vantoro {
namespace {

// Indices count from 0 and the text from 1, so chapter 0, level 4 reads as chapter 1, level 5.
std::string ChapterAndLevel(int chapter, int level) {
    return Text::Upper(L::chapter + " " + std::to_string(chapter + 1) + " " + L::levelStr + " " +
                       std::to_string(level + 1));
}

std::string InBrackets(InitialDifficulty difficulty) {
    return " (" + Text::Upper(DifficultyText(difficulty)) + ")";
}

std::string TimeOrDash(float time) { return time > 0 ? StringUtility::GetTimeString(time, false) : "-"; }

LevelChoice FirstNotCompleted(int chapter, int level, std::span<const InitialDifficulty> difficulties) {
    if (chapter > 0) throw NotImplementedError("chapter: " + std::to_string(chapter));
    // Tries the difficulties of one level before the next level, starting with `level` itself. The
    // result is therefore a level's first uncompleted difficulty, which is one that the level list
    // shows as open.
    for (; level < TrackLevelCompletionUtility::LevelCount(chapter); ++level)
        for (InitialDifficulty difficulty : difficulties)
            if (!TrackLevelCompletionUtility::IsCompleted(chapter, level, difficulty))
                return {chapter, level, difficulty};
    // An empty choice tests false, which tells the caller that nothing is left.
    return {};
}

}  // namespace

void TrackSuccessFailPanel::OnCreate() {
    continueButton->onClick.Add(*this, [this] { EndRunButtonTouched(); });
    homeButton->onClick.Add([] { ScreenCtrl::instance->HomeButtonTouched(); });
    menuButton->onClick.Add([] { ScreenCtrl::instance->MainMenuButtonTouched(); });
    playAgainButton->onClick.Add([] { ScreenCtrl::instance->RestartButtonTouched(); });
}

void TrackSuccessFailPanel::OnEnable() {
    SetStrings();
    SetTimeTexts();
    InitNextLevelButton();
    SetDiamondsTexts();
}

void TrackSuccessFailPanel::OfferRevive() {
    SetShown(true, reviveButton, continueButton);
    SetShown(false, playAgainButton, homeButton, menuButton, nextLevelButton);
    ScreenCtrl::instance->SelectButtonLater(reviveButton);
}

void TrackSuccessFailPanel::EndRunButtonTouched() {
    SetShown(false, reviveButton, continueButton);
    SetShown(true, playAgainButton, homeButton, menuButton);
    // This button is left out of the SetShown call above, since it depends on the result and on
    // what is still to be completed.
    InitNextLevelButton();
    ScreenCtrl::instance->SelectButtonLater(playAgainButton);
}

void TrackSuccessFailPanel::SetStrings() {
    const GCtrl& game = *GCtrl::instance;
    const int chapter = game.TrackModeChapterChosen, level = game.TrackModeLevelChosen;
    chapterLevelText->SetText(ChapterAndLevel(chapter, level) + " - " +
                              ScreenCtrl::ChapterLevelGetNameFunc(chapter, level) +
                              InBrackets(game.initialDifficulty()));
    SetUpper(successFailText, Success ? L::success : L::fail);
    successFailText->color = Success ? successColor : failColor;
    // The halo takes the text's colour but keeps its own alpha.
    successFailText->halo = successFailText->color.WithAlpha(successFailText->halo.a);

    SetUpper(menuButton->label, L::menu);
    SetUpper(homeButton->label, L::home);
    SetUpper(playAgainButton->label, L::playAgain);
    SetUpper(continueButton->label, L::endRun);
    SetUpper(reviveButton->label, L::revive);
}

void TrackSuccessFailPanel::SetTimeTexts() {
    successRows->SetActive(Success);
    SetUpper(timeText, L::time);
    SetUpper(timeBestText, L::previousBest + InBrackets(GCtrl::instance->initialDifficulty()));
    SetUpper(timeBestOverallText, L::previousBestOverall);
    timeValueText->SetText(StringUtility::GetTimeString(Time, false));
    timeBestValueText->SetText(TimeOrDash(PrevBestTimeCurrentDifficulty));
    timeBestValueOverallText->SetText(TimeOrDash(PrevBestTimeAllDifficulties));
}

void TrackSuccessFailPanel::SetDiamondsTexts() {
    SetUpper(diamondsRewardText, L::reward);
    SetUpper(diamondsOverallText, L::overall);

    const DefeatPanelScript& counter = *ScreenCtrl::instance->defeatPanelScript;
    const float delay = counter.ScoreAnimationDelayTime, duration = counter.ScoreAnimationTransitionTime;
    // The balance is taken to hold the reward already: with 120 stored and a reward of 20, the
    // count runs from 100 to 120.
    const double reward = DiamondReward, balance = GCtrl::instance->global->d;
    // The routine is started on this panel but reads its curve from the defeat panel, which has to
    // exist until the count ends.
    StartRoutine(counter.SetTextScoreDelayed(diamondsRewardValueText, {0, reward}, delay, duration));
    StartRoutine(counter.SetTextScoreDelayed(diamondsOverallValueText, {balance - reward, balance}, 2 * delay,
                                             duration));
}

void TrackSuccessFailPanel::InitNextLevelButton() {
    const int chapter = GCtrl::instance->TrackModeChapterChosen,
              level = GCtrl::instance->TrackModeLevelChosen;
    // The searches widen step by step: the first difficulty from the current level on, then all
    // difficulties from there, then all from level 0. Say three levels are done on normal and the
    // last also on hard and extreme: after playing the last one, the first two searches find
    // nothing and the third offers the first level on hard.
    LevelChoice next = FindNextLevelOnNormalNotCompleted(chapter, level);
    if (!next) next = FindNextLevelDifficultyNotCompleted(chapter, level);
    if (!next) next = FindNextLevelDifficultyNotCompleted(chapter, 0);

    SetShown(Success && next, nextLevelButton);
    if (!Success || !next) return;
    nextLevelButton->label->SetText(ChapterAndLevel(next.chapter, next.level) + InBrackets(next.difficulty));
    // This method runs at OnEnable and again when the run is ended, so the old handler has to go,
    // or one press would start a level more than once.
    nextLevelButton->onClick.Clear();
    nextLevelButton->onClick.Add([next] {
        ScreenCtrl::instance->ChapterLevelInitDifficultyAction(next.chapter, next.level, next.difficulty);
    });
}

LevelChoice TrackSuccessFailPanel::FindNextLevelOnNormalNotCompleted(int chapter, int level) {
    // Relies on normal being the first entry of kDifficulties.
    return FirstNotCompleted(chapter, level, std::span(kDifficulties).first(1));
}

LevelChoice TrackSuccessFailPanel::FindNextLevelDifficultyNotCompleted(int chapter, int level) {
    return FirstNotCompleted(chapter, level, kDifficulties);
}

}  // namespace vantoro
