#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Label;

/// The run's distance. The game controller writes the number.
class DistancePanelScript : public Component {
public:
    void Init() { SetStrings(); }
    void SetStrings();

    Ref<Label> distanceValueText, distanceKMPerHourText;

    void OnEnable() override { SetStrings(); }
};

}  // namespace vantoro
