#pragma once

#include "engine/platform/Display.h"
#include "engine/render/resources/Texture.h"

namespace vantoro {

/// A texture that can be drawn into, with eight bits a channel.
class RenderTexture : public Texture {
public:
    struct Format {
        PixelSize size;  ///< Raised to at least 1 by 1.
        bool depth = false;
        TextureFilter filter = TextureFilter::Bilinear;
        bool operator==(const Format&) const = default;
    };

    static std::shared_ptr<RenderTexture> Create(Format format);
    /// One from a pool, holding anything. It goes back when the last pointer to it is dropped.
    static std::shared_ptr<RenderTexture> Temporary(Format format);
    explicit RenderTexture(Format format);

    PixelSize Size() const { return {width, height}; }
    /// The depth buffer, for sampling; null without one.
    const std::shared_ptr<Texture>& Depth() const { return depth; }

    void Bind() override;
    /// For the renderer.
    unsigned Framebuffer();

private:
    Format format;
    std::shared_ptr<Texture> depth;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace vantoro
