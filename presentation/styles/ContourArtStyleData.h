#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace vantoro {

class Texture;

/// One outline style. The background's alpha is how much of the picture it replaces.
struct ContourArtStyleData {
    std::string name;
    bool takeColorFromNorthernLight = false;  ///< The lines follow the sky's horizon.
    bool takeColorFromThemeManager = false;   ///< The lines follow the theme; this wins over the horizon.
    bool useBckgGradientTexture = false;
    std::shared_ptr<Texture> bckgGradientTexture;
    bool useLighterEmissionForGlowMaterial = false;
    Color _lineColorColorBased = kBlack, _lineColorDepthBased = kBlack, _backgroundColor{1, 1, 1, 0};
    float _lowerThresholdColorBased = 0.05f, _upperThresholdColorBased = 0.5f;
    float _lowerThresholdDepthBased = 0.05f, _upperThresholdDepthBased = 0.5f;
};

}  // namespace vantoro
