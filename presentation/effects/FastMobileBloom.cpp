#include "presentation/effects/FastMobileBloom.h"

#include "engine/render/Rendering.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/RenderTexture.h"

namespace vantoro {
namespace {

/// On, what is drawn brightens what is there without ever passing white.
void SetScreenBlend(Material& material, bool on) {
    material.SetInt("_BlendDst", static_cast<int>(on ? BlendFactor::OneMinusSourceColor : BlendFactor::Zero));
}

}  // namespace

void FastMobileBloom::Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    Material& material = *fastBloomMaterial;
    material.SetFloat("_Spread", blurSize);
    material.SetVector("_ThresholdParams", {1, -threshold});
    material.SetFloat("_BloomIntensity", intensity);
    SetScreenBlend(material, false);

    // Halving twice weighs all sixteen pixels alike, so the glow of a thin line does not flicker.
    auto glow = Resample(Rendering::Halve(source.get()), kThreshold);
    for (int i = 1; i < blurIterations; ++i) glow = Resample(glow, kBlurDown);
    for (int i = 1; i < blurIterations; ++i) glow = Resample(glow, kBlurUp);

    SetScreenBlend(material, true);
    Rendering::Blit(glow, destination, material, kCombine);
}

std::shared_ptr<RenderTexture> FastMobileBloom::Resample(const std::shared_ptr<RenderTexture>& from,
                                                         Pass pass) const {
    const auto scaled = [pass](int side) { return pass == kBlurUp ? side * 2 : side / 2; };
    auto to = RenderTexture::Temporary({{scaled(from->Width()), scaled(from->Height())}});
    Rendering::Blit(from, to.get(), *fastBloomMaterial, pass);
    return to;
}

}  // namespace vantoro
