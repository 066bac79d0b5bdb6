#pragma once

#include <memory>

#include "engine/render/Listed.h"

namespace vantoro {

class CubeTexture;
class Material;
class SkyDome;

/// Keeps a picture of the sky in every direction, which shaders sample as uReflection.
class ReflectionProbe : public Listed<ReflectionProbe> {
public:
    int resolution = 64;  ///< The side of a face, in texels.

    /// Asks for a new picture, which is drawn over the next few drawn frames. Returns a ticket above 0.
    int RenderProbe();
    bool IsFinishedRendering(int ticket) const { return ticket <= finished; }

    /// For the renderer: does this frame's share.
    void Advance(SkyDome& dome, const Material& sky);

private:
    void DrawFace(int face, SkyDome& dome, const Material& sky);

    std::shared_ptr<CubeTexture> cube;
    int asked = 0, begun = 0, finished = 0, step = 0;
};

}  // namespace vantoro
