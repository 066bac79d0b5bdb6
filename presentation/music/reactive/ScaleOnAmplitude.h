#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;

/// Grows its object evenly with the amplitude.
class ScaleOnAmplitude : public Component {
public:
    Ref<AnalyzeAudio> audioData;
    bool useBuffer = false;
    float startScale = 0, maxScale = 0;

    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
