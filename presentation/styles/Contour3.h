#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Camera.h"

namespace vantoro {

class Shader;
class Texture;

/// The outline effect. It lays the style's background over the picture and marks the edges that it finds
/// from colour and from depth. Lines found in a picture are jagged, so with colour edges on it also has the
/// meshes draw their own creases, smoothly, in its line colour.
class Contour3 : public ImageEffect {
public:
    std::shared_ptr<Texture> _gradientBckgTexture;
    Color _lineColorColorBased = kBlack, _lineColorDepthBased = kBlack, backgroundColor{1, 1, 1, 0};
    Curve _EdgeDistFromAvoidDifficulty;  ///< From the vehicle to where depth lines are at full strength.
    float _EdgeDistFromAvoidPow = 1;
    float _UVSpreadColorBased = 1, _UVSpreadDepthBased = 1;
    float _lowerThresholdColorBased = 0.05f, _upperThresholdColorBased = 0.5f;
    float _lowerThresholdDepthBased = 0.05f, _upperThresholdDepthBased = 0.5f;
    float colorSensitivity = 0, depthSensitivity = 0.5f, normalSensitivity = 0;
    float fallOffDepth = 40;

    Ref<Camera> cam;
    std::shared_ptr<Shader> _shader;

    /// Made from the shader when first asked for.
    const std::shared_ptr<Material>& GetMaterial();

    void OnUpdate(float deltaTime) override;
    void OnDisable() override;
    void BeforeCull(Camera& camera) override;
    Work Needs() const override;
    void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;

private:
    void OutlineMeshes(bool on);
    void SetColorInputs();
    void SetDepthInputs();

    std::shared_ptr<Material> _material;
};

}  // namespace vantoro
