#pragma once

#include "engine/render/MeshRenderer.h"

namespace vantoro {

/// Draws a gem that turns about its own axis. It turns only when drawn, so unseen gems cost nothing.
class SpinningGem : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    float degreesPerSecond = 140;
    float lean = 14;  ///< Degrees from upright, so that light moves over the facets.

    void BeforeDraw(const Camera&) override;
};

}  // namespace vantoro
