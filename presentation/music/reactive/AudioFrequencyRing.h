#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace vantoro {

class AnalyzeAudio;

/// A circle of bars, one for each band.
class AudioFrequencyRing : public Component {
public:
    Ref<AnalyzeAudio> audioData;
    Template sampleCubeTemplate;
    Vec3 StartScale = kOne;
    float Radius = 100, Sensitivity = 2;
    std::vector<Ref<SceneObject>> sampleCube;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
