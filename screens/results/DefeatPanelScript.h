#pragma once

#include <string>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// A number that a label counts up to, and how it is written.
struct ScoreCount {
    double initialNumber = 0, value = 0;
    int decimals = 0;
    /// It is written divided by this, so that whole metres written as kilometres round as decimals do.
    double unit = 1;
    std::string beginText, endText;
};

/// The result of an infinite run: its distance against the records, and its diamonds.
class DefeatPanelScript : public Component {
public:
    /// Shows only the buttons that revive or end the run.
    void OfferRevive();
    /// Pays the run's diamonds. The balance starts to count after that many delay units.
    void EndRunButtonTouched(float diamondsOverallDelayIndex);
    void SetStrings();
    void SetBestTimesTexts();
    void SetDiamondsTexts();
    void SetDiamondsOverallText(float delayIndex);
    /// For StartRoutine. Times are in real seconds.
    Routine SetTextScoreDelayed(Ref<Label> text, ScoreCount count, float delayTime,
                                float transitionTime) const;

    Curve ScoreIncreaseAnimationCurve;     ///< The share of a count shown, over the share of its time.
    float ScoreAnimationDelayTime = 0.6f;  ///< The unit of the delays.
    float ScoreAnimationTransitionTime = 1.5f;

    Ref<Label> resultText, distanceText, distanceValueText;
    Ref<Label> bestTodayText, bestTodayValueText, bestThisWeekText, bestThisWeekValueText;
    Ref<Label> bestOverallText, bestOverallValueText;
    Ref<Label> diamondsCollectedText, diamondsCollectedValueText;
    Ref<Label> diamondsMultiplierText, diamondsMultiplierValueText;
    Ref<Label> diamondsOverallText, diamondsOverallValueText;
    Ref<SceneObject> diamondsOverallRow;
    Ref<Button> continueButton, reviveButton, homeButton, playAgainButton;

    void OnCreate() override;
    void OnEnable() override;

private:
    void CountUp(Ref<Label> text, ScoreCount count, float delayIndex, float transitions = 1);
};

}  // namespace vantoro
