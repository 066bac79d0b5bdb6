#pragma once

#include "engine/render/Camera.h"

namespace vantoro {

class Shader;

/// Lays the smoke camera's picture over the main camera's.
class SmokeImageEffect : public ImageEffect {
public:
    std::shared_ptr<Shader> shader;
    std::shared_ptr<RenderTexture> lightsTexture;  ///< Set by SmokeCameraScript.

    Work Needs() const override { return lightsTexture ? Work::Copy : Work::None; }
    void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;
    void OnDisable() override { _material.reset(); }

private:
    std::shared_ptr<Material> _material;
};

}  // namespace vantoro
