/*
 * Makes textures that can be drawn into, and reuses them through a shared pool. The constructor
 * only settles the size and the depth texture. Storage and framebuffer are made at the first Bind
 * or Framebuffer call.
 */
#include "engine/render/resources/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Shared.h"
#include "engine/render/gl/Textures.h"

namespace vantoro {

std::shared_ptr<RenderTexture> RenderTexture::Create(Format format) {
    return std::make_shared<RenderTexture>(format);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(Format format) {
    auto& pool = Shared::Get().temporaries;
    for (auto& [texture, idleFrames] : pool) {
        // A count of 1 means that only the pool holds it. The copy returned below raises that to
        // 2, so the next call passes over it.
        if (texture.use_count() > 1 || texture->format != format) continue;
        idleFrames = 0;
        return texture;
    }
    pool.push_back({Create(format)});
    return pool.back().texture;
}

RenderTexture::RenderTexture(Format format)
    : Texture(std::max(format.size.width, 1), std::max(format.size.height, 1)), format(format) {
    if (format.depth) depth = std::make_shared<DepthTexture>(width, height, false);
}

void RenderTexture::Bind() {
    // Asked before Name() is called, so that storage is set up just once: glTexStorage2D fails on
    // a texture that already has it.
    const bool made = texture.Made();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (made) return;
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_TEXTURE_2D, format.filter, TextureWrap::Clamp);
}

unsigned RenderTexture::Framebuffer() {
    if (framebuffer.Made()) return framebuffer.Name();
    // Gives the texture its storage before it is attached. This first call leaves the texture and
    // the framebuffer bound; later calls bind nothing.
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    if (depth) static_cast<DepthTexture&>(*depth).Attach();
    return framebuffer.Name();
}

}  // namespace vantoro
