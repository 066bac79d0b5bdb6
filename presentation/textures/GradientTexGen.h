#pragma once

#include "presentation/textures/CustomGradient.h"
#include "presentation/textures/TextureGenerator.h"

namespace vantoro::GradientTexGen {

/// Time 0 in the first column and 1 in the last. A single column shows time 0.
inline Image Paint(const CustomGradient& grad, int width, int height) {
    return TextureGenerator::Painted(width, height,
                                     [&](int x, int) { return grad.Evaluate(InverseLerp(0, width - 1, x)); });
}

inline std::shared_ptr<Texture> Create(const CustomGradient& grad, int width, int height) {
    return Texture::Create(Paint(grad, width, height));
}

}  // namespace vantoro::GradientTexGen
