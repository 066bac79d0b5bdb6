/*
 * Sets the light's intensity each frame from one buffered band: a level of 0.5 between 0 and 10
 * gives 5.
 */
#include "presentation/music/reactive/AudioParamLight.h"

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

void AudioParamLight::OnFirstFrame() { myLight = GetObject().Get<Light>(); }

void AudioParamLight::OnUpdate(float) {
    myLight->intensity = Lerp(minBrightness, maxBrightness, audioData->AudioBandBuffer.at(band));
}

}  // namespace vantoro
