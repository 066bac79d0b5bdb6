#pragma once

#include "engine/render/resources/Texture.h"

namespace vantoro {

/// Sets how the texture bound to `target` is sampled.
void SetSampling(unsigned target, TextureFilter filter, TextureWrap wrap);

class DepthTexture : public Texture {
public:
    /// A shadow map is sampled by comparison, and smoothly.
    DepthTexture(int width, int height, bool shadowMap) : Texture(width, height), shadowMap(shadowMap) {}
    void Bind() override;
    /// To the bound framebuffer.
    void Attach();

private:
    bool shadowMap;
};

class CubeTexture : public Texture {
public:
    static constexpr int kFaces = 6;

    explicit CubeTexture(int side) : Texture(side, side) {}
    void Bind() override;
    /// What is drawn from now on goes to this face: +x, -x, +y, -y, +z, -z.
    void DrawInto(int face);

private:
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace vantoro
