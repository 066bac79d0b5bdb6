#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

namespace vantoro {

/// Passes the picture on unchanged: shows what an image effect costs by merely being there.
class DummyPostProcessingEffect : public ImageEffect {
public:
    void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override {
        Rendering::Copy(source, destination);
    }
};

}  // namespace vantoro
