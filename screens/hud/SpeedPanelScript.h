#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

class Label;
class UiRect;

/// The speed as a number and as a segmented bar. Speeds are in displayed kilometres an hour.
class SpeedPanelScript : public Component {
public:
    void Init();
    void SetStrings();
    void SetSpeed(float currentSPeed, float currentMaxSpeed, float overallMaxSpeed);
    /// The back of the bar reaches to the difficulty's limit and its front to the speed.
    void SetSpeedGraphicsRepresentation(float currentSPeed, float currentMaxSpeed, float overallMaxSpeed);

    Ref<Label> speedValueText, speedKMPerHourText;
    Ref<Label> standstillText;  ///< Stands in for the number while that is empty.
    /// Its children are the segments, each with a background bar and then a foreground bar.
    Ref<SceneObject> SpeedGraphicsRepresentation;
    std::vector<Ref<UiRect>> speedRectImageBackground, speedRectImageForeground;

    void OnEnable() override { SetStrings(); }
};

}  // namespace vantoro
