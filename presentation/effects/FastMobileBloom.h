#pragma once

#include "engine/render/Camera.h"

namespace vantoro {

/// Makes bright things glow, blurring them at a quarter of the screen's size and less.
class FastMobileBloom : public ImageEffect {
public:
    float threshold = 0.25f, intensity = 1, blurSize = 1;
    int blurIterations = 2;  ///< One more than the number of halvings.
    std::shared_ptr<Material> fastBloomMaterial;

    Work Needs() const override { return Work::InPlace; }
    void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;

private:
    enum Pass { kThreshold, kBlurDown, kBlurUp, kCombine };

    /// Into a new texture of twice the size when blurring up, and else of half.
    std::shared_ptr<RenderTexture> Resample(const std::shared_ptr<RenderTexture>& from, Pass pass) const;
};

}  // namespace vantoro
