/*
 * Shows the speed as a number and as two layers of bars over the same segments. Init collects the
 * bars from the scene and has to run before SetSpeed can fill them; SetSpeed then updates both
 * displays.
 */
#include "screens/hud/SpeedPanelScript.h"

#include "core/text/L.h"
#include "core/util/StringUtility.h"
#include "screens/PanelTools.h"

namespace vantoro {
namespace {

/// Fills the segments from the left, up to this share of them all.
void FillBars(const std::vector<Ref<UiRect>>& bars, float share) {
    // With 5 bars and a share of 0.5 this is 2.5, so the bars are filled 1, 1, 0.5, 0 and 0.
    float filled = share * static_cast<float>(bars.size());
    for (const Ref<UiRect>& bar : bars) {
        bar->anchorMax = {Clamp01(filled), 1};
        filled -= 1;
    }
}

}  // namespace

void SpeedPanelScript::Init() {
    // Emptied first, so that a second Init does not list each segment twice.
    speedRectImageBackground.clear();
    speedRectImageForeground.clear();
    for (int i = 0; i < SpeedGraphicsRepresentation->ChildCount(); ++i) {
        const SceneObject& segment = SpeedGraphicsRepresentation->Child(i);
        speedRectImageBackground.push_back(segment.Child(0).Get<UiRect>()->Stretch());
        speedRectImageForeground.push_back(segment.Child(1).Get<UiRect>()->Stretch());
    }
    SetStrings();
}

void SpeedPanelScript::SetStrings() { SetUpper(speedKMPerHourText, L::kmShort + "/" + L::hourShort); }

void SpeedPanelScript::SetSpeed(float currentSPeed, float currentMaxSpeed, float overallMaxSpeed) {
    speedValueText->SetText(StringUtility::FloatToCharArray(currentSPeed, 0));
    SetShown(speedValueText->Text().empty(), standstillText);
    // Only the bar is clamped. At 130 with a limit of 120 the number says 130, while the front
    // stops level with the back.
    SetSpeedGraphicsRepresentation(Clamp(currentSPeed, 0.f, currentMaxSpeed), currentMaxSpeed,
                                   overallMaxSpeed);
}

void SpeedPanelScript::SetSpeedGraphicsRepresentation(float currentSPeed, float currentMaxSpeed,
                                                      float overallMaxSpeed) {
    FillBars(speedRectImageBackground, InverseLerp(0, overallMaxSpeed, currentMaxSpeed));
    FillBars(speedRectImageForeground, InverseLerp(0, overallMaxSpeed, currentSPeed));
}

}  // namespace vantoro
