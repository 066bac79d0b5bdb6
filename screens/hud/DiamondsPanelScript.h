#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Label;
class UiAnimator;
class UiImage;

/// The run's diamonds, what each is worth now, and where they will be worth more.
class DiamondsPanelScript : public Component {
public:
    static constexpr char kIncreaseTrigger[] = "IncreaseTrigger";

    /// Shows 0, without a pulse.
    void Init();
    /// A rising count pulses.
    void SetDiamondNumber(int number);
    /// `distance` is in metres, and negative when there is no further threshold.
    void SetNextDiamondDistanceMultiplierNumber(float distance, float multiplier, bool overrideCheck);
    void SetCurrentMultiplierBasedOnDistance(float multiplier, bool overrideCheck);
    void TriggerDiamondAnimator();

    Ref<UiImage> diamondImage;
    Ref<Label> DiamondsNumberText, DiamondsXText, DiamondsMultiplierText, DiamondsMultiplierDescriptionText;
    Ref<UiAnimator> diamondAnim, diamondTextAnim;
    int prevNumber = 0;

    void OnEnable() override;

private:
    std::string_view Describe(float multiplier, float kilometres);

    std::string description = std::string(32, ' ');  // With room for any, so that play allocates nothing.
    float prevNextDistance = 0;                      // Kilometres.
    float prevCurrentDiamondMultiplier = 0;
};

}  // namespace vantoro
