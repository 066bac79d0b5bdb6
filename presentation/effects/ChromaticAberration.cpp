/*
 * Turns the strength into a fraction of the screen, so the default of 1 becomes 0.01, and draws
 * the source through the material.
 */
#include "presentation/effects/ChromaticAberration.h"

#include "engine/render/Rendering.h"
#include "engine/render/resources/Material.h"

namespace vantoro {

void ChromaticAberration::Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    material->SetFloat("_ChromaticAberration", chromaticAberration * 0.01f);
    material->SetFloat("_Center", onTheScreenEdges ? 0.5f : 0);
    Rendering::Blit(source, destination, *material);
}

}  // namespace vantoro
