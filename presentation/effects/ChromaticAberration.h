#pragma once

#include "engine/render/Camera.h"

namespace vantoro {

/// Parts red from blue, as a cheap lens does. It is the last of the camera's effects.
class ChromaticAberration : public ImageEffect {
public:
    std::shared_ptr<Material> material;
    float chromaticAberration = 1;  ///< Hundredths of the screen.
    bool onTheScreenEdges = true;   ///< Else it grows from the bottom left corner.

    void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;
};

}  // namespace vantoro
