#pragma once

#include "engine/render/frame/DrawList.h"

namespace vantoro {

class Camera;
class DepthTexture;
class Light;

/// Hands the live lights to the shaders, and draws the shadow map of the one that casts shadows.
class Lighting {
public:
    void Prepare(const Camera& camera);

private:
    void DrawShadowMap(const Light& light, const Camera& camera);
    void BindShadowMap(int side);

    DrawList casters;
    std::shared_ptr<Material> depthOnly;
    std::shared_ptr<DepthTexture> shadowMap;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace vantoro
