/*
 * Adds a scaled band or loudness along Axis to the start scale. Start 1, axis (0, 1, 0) and a
 * driven value of 2 make the height 3.
 */
#include "presentation/music/reactive/AudioParamScale.h"

#include "engine/scene/SceneObject.h"
#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

void AudioParamScale::OnFirstFrame() { GetTransform().SetLocalScale(startScale); }

void AudioParamScale::OnUpdate(float) {
    const bool byAmplitude = scaleDriver == ScaleDriver::Amplitude;
    drivenValue =
        (byAmplitude ? audioData->Loudness(useBuffer) : audioData->Band(band, useBuffer)) * sensitivity;
    GetTransform().SetLocalScale(Axis * drivenValue + startScale);
}

}  // namespace vantoro
