#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;

/// Moves its object sideways with one band's difference between left and right.
class AudioParamStereo : public Component {
public:
    enum class Channel { Stereo, Left, Right };

    Ref<AnalyzeAudio> audioData;
    Channel channel = Channel::Stereo;
    int band = 0;
    float sensitivity = 1, smoothing = 1;
    bool useBuffer = false;
    float stereo = 0, stereoBuffer = 0;

    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
