#include "presentation/effects/SmokeImageEffect.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace vantoro {

bool SmokeImageEffect::Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    if (!lightsTexture) return false;
    if (!_material) _material = Material::Create(shader);
    _material->SetTexture("_LightsTex", lightsTexture);
    Rendering::Blit(source, destination, *_material);
    return true;
}

}  // namespace vantoro
