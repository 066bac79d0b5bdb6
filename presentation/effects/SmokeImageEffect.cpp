/*
 * Creates the material on the first Render after enabling, as OnDisable drops it, and sets
 * lightsTexture each time because SmokeCameraScript can replace it.
 */
#include "presentation/effects/SmokeImageEffect.h"

#include "engine/render/Rendering.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/RenderTexture.h"

namespace vantoro {

void SmokeImageEffect::Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    if (!_material) _material = Material::Create(shader);
    _material->SetTexture("_LightsTex", lightsTexture);
    Rendering::Blit(source, destination, *_material);
}

}  // namespace vantoro
