#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Label;

/// Debug mode's frame statistics, renewed twice a second.
class StatsOverlay : public Component {
public:
    Ref<Label> text;

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    int frames = 0;
    float seconds = 0, longestFrame = 0;
};

}  // namespace vantoro
