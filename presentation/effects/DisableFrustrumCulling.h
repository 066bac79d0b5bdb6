#pragma once

#include "presentation/effects/CullingOverride.h"

namespace vantoro {

/// Keeps everything in a huge box around the camera.
class DisableFrustrumCulling : public CullingOverride {
public:
    float size = 99999;
    float posModif = 0.5f;  ///< The share of the box that lies behind the camera.

private:
    Mat4 ViewToClip(const Camera&) const override {
        return Mat4::Orthographic(-size, size, -size, size, 0.001f, size) *
               Mat4::Translation(kForward * (size * posModif));
    }
};

}  // namespace vantoro
