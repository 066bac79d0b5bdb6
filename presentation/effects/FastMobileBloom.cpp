#include "presentation/effects/FastMobileBloom.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace vantoro {

bool FastMobileBloom::Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    Material& material = *fastBloomMaterial;
    material.fallback = std::move(outline);
    material.SetFloat("_Spread", blurSize);
    material.SetVector("_ThresholdParams", {1, -threshold});
    material.SetFloat("_BloomIntensity", intensity);

    auto glow = Resample(source, 1, 4, kThreshold);
    for (int i = 1; i < blurIterations; ++i) glow = Resample(glow, 1, 2, kBlurDown);
    for (int i = 1; i < blurIterations; ++i) glow = Resample(glow, 2, 1, kBlurUp);

    material.SetTexture("_BloomTex", glow);
    Rendering::Blit(source, destination, material, kCombine);
    material.SetTexture("_BloomTex", nullptr);
    return true;
}

std::shared_ptr<RenderTexture> FastMobileBloom::Resample(const std::shared_ptr<RenderTexture>& from,
                                                         int times, int over, Pass pass) const {
    auto to = RenderTexture::Temporary({{from->Width() * times / over, from->Height() * times / over}});
    Rendering::Blit(from, to.get(), *fastBloomMaterial, pass);
    return to;
}

}  // namespace vantoro
