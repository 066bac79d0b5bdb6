/*
 * Makes textures from images in memory. Creation touches no GPU state; the pixels are uploaded at
 * the first Bind.
 */
#include "engine/render/resources/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Textures.h"

namespace vantoro {
namespace {

class ImageTexture : public Texture {
public:
    ImageTexture(Image image, TextureFilter filter, TextureWrap wrap)
        : Texture(image.width, image.height), image(std::move(image)), filter(filter), wrap(wrap) {}

    void Bind() override {
        const bool made = texture.Made();
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        if (made) return;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        SetSampling(GL_TEXTURE_2D, filter, wrap);
    }

private:
    // Kept after the upload, so that Bind can send it again whenever the texture is not made.
    Image image;
    TextureFilter filter;
    TextureWrap wrap;
};

}  // namespace

std::shared_ptr<Texture> Texture::Create(Image image, TextureFilter filter, TextureWrap wrap) {
    return std::make_shared<ImageTexture>(std::move(image), filter, wrap);
}

}  // namespace vantoro
