#pragma once

#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/SceneTarget.h"

namespace vantoro {

class Camera;
class Projector;
class SkyDome;

/// Draws what one camera sees: solids, projections, the sky, edges, and then what is transparent.
class ScenePass {
public:
    explicit ScenePass(SkyDome& dome) : dome(dome) {}

    /// Null is the screen.
    void Draw(const Camera& camera, RenderTexture* into, int samples);

private:
    void Project(const Projector& projector, const Camera& camera);
    void DrawTransparent(const Camera& camera, bool depthReadable);
    void RehearseNextMaterial(const Camera& camera);

    SkyDome& dome;
    SceneTarget target;
    DrawList visible, receivers;
    std::size_t nextRehearsed = 0;
};

}  // namespace vantoro
