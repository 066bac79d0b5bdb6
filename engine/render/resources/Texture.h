#pragma once

#include <memory>

#include "engine/assets/Image.h"
#include "engine/render/resources/GlObject.h"

namespace vantoro {

/// Trilinear makes mipmaps, and is only for pictures.
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture for shaders to sample.
class Texture {
public:
    static std::shared_ptr<Texture> Create(Image image, TextureFilter filter = TextureFilter::Bilinear,
                                           TextureWrap wrap = TextureWrap::Clamp);
    virtual ~Texture() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Binds it to the active texture unit, making it on the GPU if need be.
    virtual void Bind() = 0;

protected:
    Texture(int width, int height) : width(width), height(height) {}

    int width, height;
    GlObject texture{GlObject::Kind::Texture};
};

}  // namespace vantoro
