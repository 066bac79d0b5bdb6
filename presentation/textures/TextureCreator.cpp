/*
 * Paints a square texture by sampling noise at the world position of each pixel of a quad. Moving
 * the object only sets a flag, and the next update repaints once, however many moves came before
 * it.
 */
#include "presentation/textures/TextureCreator.h"

#include <stdexcept>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/textures/TextureGenerator.h"

namespace vantoro {

void TextureCreator::OnUpdate(float) {
    if (moved) FillTexture();
}

void TextureCreator::FillTexture() {
    moved = false;
    texture = Texture::Create(Paint(GetTransform().LocalToWorld()), TextureFilter::Trilinear);
    TextureGenerator::Show(texture, GetObject().Get<MeshRenderer>());
}

Image TextureCreator::Paint(const Mat4& quadToWorld) const {
    if (dimensions < 1 || dimensions > 3) throw std::invalid_argument("dimensions must be 1, 2 or 3");
    // Takes the pixel's centre on a quad from -0.5 to 0.5: with a resolution of 4, pixel 0 is at
    // -0.375.
    const auto onQuad = [&](int pixel) { return (pixel + 0.5f) / resolution - 0.5f; };
    return TextureGenerator::Painted(resolution, resolution, [&](int x, int y) {
        return coloring.Evaluate(Sample(quadToWorld.Point({onQuad(x), onQuad(y), 0})));
    });
}

/// 0 to 1.
float TextureCreator::Sample(Vec3 point) const {
    // Paint has checked `dimensions`, which keeps this index inside the table.
    const NoiseMethod method = Noise::methods[static_cast<int>(type)][dimensions - 1];
    const float sample = Noise::Sum(method, point, frequency, octaves, lacunarity, persistence);
    return type == NoiseMethodType::Perlin ? sample * 0.5f + 0.5f : sample;
}

}  // namespace vantoro
