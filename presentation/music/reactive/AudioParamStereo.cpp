/*
 * Sets the object's x each frame from one band's stereo spread, eased over frames if asked.
 */
#include "presentation/music/reactive/AudioParamStereo.h"

#include "engine/scene/SceneObject.h"
#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

void AudioParamStereo::OnUpdate(float deltaTime) {
    // Left keeps values from -1 to 0 and Right 0 to 1; the opposite side counts as 0.
    const float least = channel == Channel::Right ? 0 : -1, most = channel == Channel::Left ? 0 : 1;
    stereo = Clamp(audioData->stereoBandSpread.at(band), least, most);
    if (useBuffer) stereoBuffer = Lerp(stereoBuffer, stereo, deltaTime * smoothing);
    Vec3 position = GetTransform().Position();
    position.x = (useBuffer ? stereoBuffer : stereo) * sensitivity;
    GetTransform().SetPosition(position);
}

}  // namespace vantoro
