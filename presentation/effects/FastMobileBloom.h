#pragma once

#include "engine/render/Camera.h"

namespace vantoro {

/// Makes bright things glow, blurring them at a quarter of the screen's size and less.
class FastMobileBloom : public ImageEffect {
public:
    float threshold = 0.25f, intensity = 1, blurSize = 1;
    int blurIterations = 2;  ///< One more than the number of halvings.
    std::shared_ptr<Material> fastBloomMaterial;

    /// The next Render also does the outline effect's work, with this material's values.
    void OutlineWith(std::shared_ptr<Material> material) { outline = std::move(material); }
    bool Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;

private:
    enum Pass { kThreshold, kBlurDown, kBlurUp, kCombine };

    /// Into a new texture of `times / over` the size.
    std::shared_ptr<RenderTexture> Resample(const std::shared_ptr<RenderTexture>& from, int times, int over,
                                            Pass pass) const;

    std::shared_ptr<Material> outline;
};

}  // namespace vantoro
