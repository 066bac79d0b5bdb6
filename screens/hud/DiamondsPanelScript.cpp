/*
 * Writes the diamond count, the current multiplier and the next threshold to their labels. Each
 * setter remembers its last value: for the count it decides whether to pulse, for the other two
 * whether the label needs writing at all. Enabling the panel writes the count again and has the
 * game controller set the multipliers.
 */
#include "screens/hud/DiamondsPanelScript.h"

#include "core/GCtrl.h"
#include "core/text/L.h"
#include "core/util/StringUtility.h"
#include "engine/ui/UiAnimator.h"
#include "screens/PanelTools.h"

namespace vantoro {

void DiamondsPanelScript::Init() {
    prevNumber = -1;
    SetDiamondNumber(0);
}

void DiamondsPanelScript::OnEnable() {
    // Passing the remembered number means it has not risen, so the label is refreshed without a
    // pulse.
    SetDiamondNumber(prevNumber);
    GCtrl::instance->SetDiamondsDistanceMultipliers(true);
}

void DiamondsPanelScript::SetDiamondNumber(int number) {
    DiamondsNumberText->SetText(number > 0 ? StringUtility::FloatToCharArray(static_cast<float>(number), 0)
                                           : "0");
    // Going from 4 to 5 pulses; 5 to 5 or 5 to 0 does not.
    if (number > prevNumber && number > 0) TriggerDiamondAnimator();
    prevNumber = number;
}

void DiamondsPanelScript::TriggerDiamondAnimator() {
    static const int IncreaseTriggerId = UiAnimator::TriggerId(kIncreaseTrigger);
    diamondAnim->SetTrigger(IncreaseTriggerId);
    diamondTextAnim->SetTrigger(IncreaseTriggerId);
}

// The result points into `description` and holds only until the next call. A multiplier of 1.5 at
// 2 kilometres gives "x 1.50 - 2.0 " and the unit.
std::string_view DiamondsPanelScript::Describe(float multiplier, float kilometres) {
    description.assign("x ").append(Text::Fixed(multiplier, 2)).append(" - ");
    return description.append(Text::Fixed(kilometres, 1)).append(" ").append(Text::Upper(L::kmShort));
}

// The text is rewritten only if the threshold has moved by at least 0.1 metres, so a change of the
// multiplier alone needs `overrideCheck`.
void DiamondsPanelScript::SetNextDiamondDistanceMultiplierNumber(float distance, float multiplier,
                                                                 bool overrideCheck) {
    const float kilometres = distance / 1000;
    if (distance < 0)
        DiamondsMultiplierDescriptionText->SetText("");
    else if (overrideCheck || std::abs(kilometres - prevNextDistance) >= 0.0001f)
        DiamondsMultiplierDescriptionText->SetText(Describe(multiplier, kilometres));
    prevNextDistance = kilometres;
}

void DiamondsPanelScript::SetCurrentMultiplierBasedOnDistance(float multiplier, bool overrideCheck) {
    if (!overrideCheck && std::abs(prevCurrentDiamondMultiplier - multiplier) <= 0.001f) return;
    DiamondsMultiplierText->SetText(Text::Fixed(multiplier, 2));
    prevCurrentDiamondMultiplier = multiplier;
}

}  // namespace vantoro
