#pragma once

#include <memory>

#include "engine/platform/Display.h"
#include "engine/render/resources/GlObject.h"

namespace vantoro {

class RenderTexture;

/// What a camera draws the scene into: the texture or screen itself, or multisampled buffers before it.
class SceneTarget {
public:
    /// Null is the screen, which can be neither multisampled nor read.
    void Begin(RenderTexture* target, int samples);
    /// Copies the depth drawn so far into a texture of the same size, and goes on.
    void CopyDepthTo(RenderTexture& copy);
    /// Leaves the picture in the target, and binds that.
    void End(bool withDepth);
    /// Differs between targets for which a driver may compile different code.
    unsigned Kind() const { return multisampled ? 2 : target ? 1 : 0; }

private:
    struct Samples {
        Samples(PixelSize size, int count);

        PixelSize size;
        int count;
        GlObject framebuffer{GlObject::Kind::Framebuffer};
        GlObject color{GlObject::Kind::Renderbuffer}, depth{GlObject::Kind::Renderbuffer};
    };

    void Bind();
    void CopyTo(RenderTexture& copy, unsigned buffers);

    RenderTexture* target = nullptr;
    bool multisampled = false;
    std::unique_ptr<Samples> samples;
};

}  // namespace vantoro
