/*
 * Presents the result of an infinite run as numbers that count up one after another. Enabling the
 * panel starts the distance, record and diamond counts; the balance row stays hidden until
 * EndRunButtonTouched shows it and pays the diamonds. Each count is a ScoreCount that Written
 * formats and SetTextScoreDelayed advances frame by frame. SetBestTimesTexts stops the running
 * routines, so it has to come before the methods that start the other counts.
 */
#include "screens/results/DefeatPanelScript.h"

#include <fmt/core.h>

#include <cmath>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/record/LeaderboardUtility.h"
#include "core/text/L.h"
#include "engine/base/Time.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {
namespace {

std::string Written(const ScoreCount& count, double share) {
    const double number = count.initialNumber + (count.value - count.initialNumber) * share;
    // A large balance has more digits than a float. Counting the decimals' steps before leaving the unit
    // keeps a half exact: 225 m is 22.5 hundredths of a kilometre, while 0.225 lies just below its half.
    const double steps = std::pow(10.0, count.decimals);
    // For 225 m this is round(225 * 100 / 1000) = 23, then 23 / 100 = 0.23. Adding 0.0 turns a
    // negative zero into a plain one, so that no "-0.00" is written.
    const double rounded = std::round(number * steps / count.unit) / steps + 0.0;
    const std::string digits = count.decimals == 0 ? std::to_string(std::llround(rounded))
                                                   : fmt::format("{:.{}f}", rounded, count.decimals);
    return count.beginText + digits + count.endText;
}

ScoreCount Kilometres(float metres) {
    return {.value = metres, .decimals = 2, .unit = 1000, .endText = " " + Text::Upper(L::kmShort)};
}

// Rounded in one place, so the multiplier line and the balance agree: 11 diamonds at 1.25 make
// 13.75, which becomes 14.
int Payout(const GCtrl& game) {
    return RoundToInt(game.GetCurrentDiamondMultiplerBasedOnDistance() *
                      static_cast<float>(game.diamondsCollected));
}

std::string ModeText(const GCtrl& game) {
    return game.infinityMode == InfinityMode::Zen ? L::zen + " - " + DifficultyText(game.initialDifficulty())
                                                  : L::endurance;
}

}  // namespace

void DefeatPanelScript::OnCreate() {
    continueButton->onClick.Add(*this, [this] { EndRunButtonTouched(1); });
    homeButton->onClick.Add([] { ScreenCtrl::instance->HomeButtonTouched(); });
    playAgainButton->onClick.Add([] { ScreenCtrl::instance->RestartButtonTouched(); });
}

void DefeatPanelScript::OnEnable() {
    SetStrings();
    SetBestTimesTexts();
    SetDiamondsTexts();
}

void DefeatPanelScript::OfferRevive() {
    SetShown(true, reviveButton, continueButton);
    SetShown(false, playAgainButton, homeButton);
    ScreenCtrl::instance->SelectButtonLater(reviveButton);
}

void DefeatPanelScript::EndRunButtonTouched(float diamondsOverallDelayIndex) {
    SetShown(false, reviveButton, continueButton);
    SetShown(true, playAgainButton, homeButton);
    ScreenCtrl::instance->SelectButtonLater(playAgainButton);
    // Has to precede the payment: the count's target is the stored balance plus the payout, so a
    // balance already paid would include the payout twice.
    SetDiamondsOverallText(diamondsOverallDelayIndex);
    GCtrl::instance->ApplyCollectedDiamondsInfiniteMode();
}

void DefeatPanelScript::SetStrings() {
    SetUpper(resultText, L::result + " (" + ModeText(*GCtrl::instance) + ")");
    SetUpper(distanceText, L::distance);
    SetUpper(bestTodayText, L::bestToday);
    SetUpper(bestThisWeekText, L::bestThisWeek);
    SetUpper(bestOverallText, L::bestOverall);
    SetUpper(diamondsCollectedText, L::collected);
    SetUpper(diamondsMultiplierText, L::multiplier);
    SetUpper(diamondsOverallText, L::overall);
    SetUpper(continueButton->label, L::endRun);
    SetUpper(reviveButton->label, L::revive);
    SetUpper(homeButton->label, L::home);
    SetUpper(playAgainButton->label, L::playAgain);
}

void DefeatPanelScript::SetBestTimesTexts() {
    // Ends counts still running from an earlier call, which would otherwise write to the same
    // labels as the new ones.
    StopAllRoutines();
    GCtrl& game = *GCtrl::instance;
    float delayIndex = 0.5f;
    CountUp(distanceValueText, Kilometres(game.distanceTravelled), delayIndex);

    using enum LeaderboardBestDate;
    for (const auto& [period, text] : {std::pair{Today, bestTodayValueText},
                                       {ThisWeek, bestThisWeekValueText},
                                       {Overall, bestOverallValueText}}) {
        const LeaderboardRecord* best = LeaderboardUtility::ChooseBestResult(
            game.global->leaderboardRecordList, game.infinityMode, game.initialDifficulty(), period);
        // A period without a record takes no delay slot. With all three present the delays are
        // 0.5, 1.5, 2.5 and 3.5 units, or 0.3 to 2.1 seconds at the default unit of 0.6.
        if (best)
            CountUp(text, Kilometres(static_cast<float>(best->Distance)), ++delayIndex);
        else
            text->SetText("-");
    }
}

void DefeatPanelScript::SetDiamondsTexts() {
    const GCtrl& game = *GCtrl::instance;
    const std::string multiplier = Text::Fixed(game.GetCurrentDiamondMultiplerBasedOnDistance(), 2);
    CountUp(diamondsCollectedValueText, {.value = static_cast<double>(game.diamondsCollected)}, 4.5f);
    // The payout is what counts up, while the multiplier stands still in the prefix: "x 1.25 = 0"
    // grows to "x 1.25 = 14".
    CountUp(diamondsMultiplierValueText,
            {.value = static_cast<double>(Payout(game)), .beginText = "x " + multiplier + " = "}, 5.5f);
    diamondsOverallRow->SetActive(false);
}

void DefeatPanelScript::SetDiamondsOverallText(float delayIndex) {
    const GCtrl& game = *GCtrl::instance;
    const double balance = game.global->d;
    diamondsOverallRow->SetActive(true);
    CountUp(diamondsOverallValueText, {.initialNumber = balance, .value = balance + Payout(game)}, delayIndex,
            3);
}

void DefeatPanelScript::CountUp(Ref<Label> text, ScoreCount count, float delayIndex, float transitions) {
    StartRoutine(SetTextScoreDelayed(text, std::move(count), delayIndex * ScoreAnimationDelayTime,
                                     transitions * ScoreAnimationTransitionTime));
}

// The label and the count are taken by value because the coroutine goes on after the call that
// created it. The curve is read through `this`, so the panel has to exist until the count ends.
Routine DefeatPanelScript::SetTextScoreDelayed(Ref<Label> text, ScoreCount count, float delayTime,
                                               float transitionTime) const {
    text->SetText(Written(count, 0));
    co_await RealSeconds(delayTime);
    for (float progress = 0; progress < 1;) {
        progress += Time::RealDelta() / transitionTime;
        // The last step can pass 1, and the clamp makes it land on the curve's end.
        text->SetText(Written(count, ScoreIncreaseAnimationCurve.Evaluate(Clamp01(progress))));
        co_await NextFrame();
    }
}

}  // namespace vantoro
