/*
 * Builds images pixel by pixel and wraps them as textures for the other tools. Blank and Grey both
 * go through Painted, so its size check covers them and the textures made from them.
 */
#include "presentation/textures/TextureGenerator.h"

#include <stdexcept>

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"

namespace vantoro::TextureGenerator {

Image Painted(int width, int height, const std::function<Color(int x, int y)>& colourAt) {
    // Checked before the image is made, so no image of a bad size is ever constructed.
    if (width < 1 || height < 1) throw std::invalid_argument("a texture's width and height must be above 0");
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.At(x, y) = Color32::From(colourAt(x, y));
    return image;
}

Image Blank(int width, int height) {
    return Painted(width, height, [](int, int) { return kClear; });
}

Image Grey(int width, int height, const std::vector<std::vector<Tile>>& tiles) {
    // The tiles must cover the whole image, or `at` throws std::out_of_range. More tiles than
    // pixels do no harm.
    return Painted(width, height,
                   [&](int x, int y) { return Lerp(kBlack, kWhite, tiles.at(x).at(y).HeightValue); });
}

std::shared_ptr<Texture> GetTexture(int width, int height, const std::vector<std::vector<Tile>>& tiles) {
    return Texture::Create(Grey(width, height, tiles));
}

std::shared_ptr<Texture> Create2DTexture(Image pixels) {
    return Texture::Create(std::move(pixels), TextureFilter::Point);
}

std::shared_ptr<Texture> Create2DTexture(int width, int height) {
    return Create2DTexture(Blank(width, height));
}

void Show(std::shared_ptr<Texture> texture, const MeshRenderer* renderer) {
    // Without a renderer or a material this does nothing, so callers may pass null.
    if (renderer && renderer->material) renderer->material->SetTexture("_MainTex", std::move(texture));
}

}  // namespace vantoro::TextureGenerator
