/*
 * Sets an even scale each frame; maxScale is the growth at loudness 1, not the final size.
 */
#include "presentation/music/reactive/ScaleOnAmplitude.h"

#include "engine/scene/SceneObject.h"
#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

void ScaleOnAmplitude::OnUpdate(float) {
    GetTransform().SetLocalScale(kOne * (startScale + audioData->Loudness(useBuffer) * maxScale));
}

}  // namespace vantoro
