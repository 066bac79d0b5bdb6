#pragma once

#include <functional>

#include "engine/render/resources/Texture.h"

namespace vantoro {

class MeshRenderer;

struct Tile {
    int X = 0, Y = 0;
    float HeightValue = 0;  ///< 0 to 1.
};

/// What the texture tools share. A size below 1 throws std::invalid_argument.
namespace TextureGenerator {

Image Painted(int width, int height, const std::function<Color(int x, int y)>& colourAt);
Image Blank(int width, int height);
/// Black to white by height; `tiles` is indexed [x][y].
Image Grey(int width, int height, const std::vector<std::vector<Tile>>& tiles);
std::shared_ptr<Texture> GetTexture(int width, int height, const std::vector<std::vector<Tile>>& tiles);

/// For data rather than a picture: its pixels are never blended.
std::shared_ptr<Texture> Create2DTexture(Image pixels);
std::shared_ptr<Texture> Create2DTexture(int width, int height);

/// Makes it the main texture of the renderer's material, if there is one. "picture" draws it.
void Show(std::shared_ptr<Texture> texture, const MeshRenderer* renderer);

}  // namespace TextureGenerator
}  // namespace vantoro
