/*
 * Gives the object its own material, then each frame writes one scaled band to a shader property
 * as a colour or a number.
 */
#include "presentation/music/reactive/AudioParamMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/SceneObject.h"
#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

void AudioParamMaterial::OnFirstFrame() {
    const Ref<MeshRenderer> renderer = GetObject().Get<MeshRenderer>();
    // A copy, so that other users of the material keep still.
    material = renderer->material = renderer->material->Clone();
    propertyId = PropertyId(ShaderProperty);
}

void AudioParamMaterial::OnUpdate(float) {
    if (!material) return;
    const float value = audioData->Band(band, useBuffer) * sensitivity;
    // Tint is both factor and floor: a value of 0 leaves its red, green and blue as they are, 1
    // doubles them.
    if (valueType == ValueType::Color)
        material->SetColor(propertyId, Color{value, value, value, 1} * Tint + Tint);
    else
        material->SetFloat(propertyId, value);
}

}  // namespace vantoro
