#pragma once

#include "engine/math/Color.h"
#include "engine/render/Listed.h"

namespace vantoro {

enum class LightShadows { None, Soft };
/// The side of the shadow map, in texels.
enum class ShadowResolution { High = 512, VeryHigh = 1024 };

/// A distant light that shines along its object's forward direction. Four are used; one can cast shadows.
class Light : public Listed<Light> {
public:
    Color color = kWhite;
    float intensity = 1;
    LightShadows shadows = LightShadows::None;
    ShadowResolution shadowResolution = ShadowResolution::High;
    float shadowBias = 0.05f, shadowNormalBias = 0.4f;  ///< World units.
    float shadowDistance = 70;                          ///< How far ahead of the camera shadows reach.
};

}  // namespace vantoro
