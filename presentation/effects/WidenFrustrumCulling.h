#pragma once

#include "presentation/effects/CullingOverride.h"

namespace vantoro {

/// Culls as if the camera had this field of view.
class WidenFrustrumCulling : public CullingOverride {
public:
    float fov = 60;

private:
    Mat4 ViewToClip(const Camera& camera) const override {
        return Mat4::Perspective(fov, camera.Aspect(), camera.nearClip, camera.farClip);
    }
};

}  // namespace vantoro
