#include "presentation/music/reactive/AudioFrequencyRing.h"

#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

// Each bar is put at the same place in the world, and the turning ring carries it round.
void AudioFrequencyRing::OnFirstFrame() {
    const int count = audioData->FrequencyBands;
    for (int i = 0; i < count; ++i) {
        SceneObject& bar = sampleCubeTemplate.Instantiate(&GetObject());
        bar.name = "SampleCube_" + std::to_string(i);
        GetTransform().SetRotation(Quat::Euler({0, -360.f / count * i, 0}));
        bar.transform.SetPose({0, 0, Radius}, Quat::Euler({90, 0, 0}));
        sampleCube.emplace_back(bar);
    }
}

void AudioFrequencyRing::OnUpdate(float) {
    for (std::size_t i = 0; i < sampleCube.size(); ++i)
        sampleCube[i]->transform.SetLocalScale(StartScale +
                                               kUp * (audioData->AudioBandBuffer.at(i) * Sensitivity));
}

}  // namespace vantoro
