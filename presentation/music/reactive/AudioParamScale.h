#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;

/// Stretches its object along chosen axes with one band or with the amplitude.
class AudioParamScale : public Component {
public:
    enum class ScaleDriver { Amplitude, AudioBand };

    Ref<AnalyzeAudio> audioData;
    int band = 0;
    float sensitivity = 1;
    bool useBuffer = true;
    ScaleDriver scaleDriver = ScaleDriver::Amplitude;
    Vec3 startScale = kOne, Axis = kOne;
    float drivenValue = 0;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
