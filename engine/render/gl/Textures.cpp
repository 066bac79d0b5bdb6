/*
 * Sets sampling state and gives depth and cube textures their storage. Storage is made at the
 * first Bind in a context, so a texture that outlived its context is set up afresh, without its
 * former content.
 */
#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

namespace vantoro {

void SetSampling(unsigned target, TextureFilter filter, TextureWrap wrap) {
    for (const GLenum way : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(target, way, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Mipmaps are built from the base level, which must be filled by now. Only the minifying
    // filter can use them, so the magnifying one stays linear.
    if (filter != TextureFilter::Trilinear) return;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(target);
}

void DepthTexture::Bind() {
    // Asked before Name(), which would make the texture and so hide that it is new.
    const bool made = texture.Made();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (made) return;
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
    // Without comparison, GL ES does not allow a depth texture to be filtered linearly.
    SetSampling(GL_TEXTURE_2D, shadowMap ? TextureFilter::Bilinear : TextureFilter::Point,
                TextureWrap::Clamp);
    if (shadowMap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void DepthTexture::Attach() {
    // A new texture needs its storage before it can be attached.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
}

void CubeTexture::Bind() {
    const bool made = texture.Made();
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture.Name());
    if (made) return;
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, 1, GL_RGBA8, width, height);
    SetSampling(GL_TEXTURE_CUBE_MAP, TextureFilter::Bilinear, TextureWrap::Clamp);
}

void CubeTexture::DrawInto(int face) {
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // The face constants are consecutive, so 3 gives -y. `face` must lie from 0 to 5.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face,
                           texture.Name(), 0);
    glViewport(0, 0, width, height);
}

}  // namespace vantoro
