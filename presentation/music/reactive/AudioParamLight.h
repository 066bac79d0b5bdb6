#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;
class Light;

/// Brightens the light on its object with one band.
class AudioParamLight : public Component {
public:
    Ref<AnalyzeAudio> audioData;
    float minBrightness = 0, maxBrightness = 10;
    int band = 4;
    Ref<Light> myLight;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
