/*
 * Draws outlines in two ways: global shader values have the meshes draw their creases, and a
 * full-screen pass marks edges found from colour and depth. BeforeCull publishes the global
 * values, Needs tells whether the pass has anything to do, and Render fills the material before it
 * blits. Disabling the effect turns the mesh lines off.
 */
#include "presentation/styles/Contour3.h"

#include "core/GCtrl.h"
#include "engine/render/Rendering.h"
#include "engine/render/resources/Material.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

const std::shared_ptr<Material>& Contour3::GetMaterial() {
    if (!_material) _material = Material::Create(_shader);
    return _material;
}

void Contour3::OnUpdate(float) {
    // Asked for again on each update, because CameraEffectsScript can set the same flag to false.
    if (depthSensitivity > 0) cam->depthTexture = true;
}

void Contour3::OnDisable() { OutlineMeshes(false); }

void Contour3::BeforeCull(Camera&) { OutlineMeshes(colorSensitivity > 0); }

void Contour3::OutlineMeshes(bool on) {
    if (cam) cam->drawEdges = on;
    GlobalValues().SetKeyword("OUTLINED", on);
    GlobalValues().SetColor("_OutlineColor", _lineColorColorBased);
    GlobalValues().SetColor("_OutlineBackground", on ? backgroundColor : kClear);
}

// A style with no background and no ink for found edges is drawn by the meshes alone.
ImageEffect::Work Contour3::Needs() const {
    const bool colors = colorSensitivity > 0 && (backgroundColor.a > 0 || _lineColorColorBased.a > 0);
    return colors || depthSensitivity > 0 ? Work::Copy : Work::None;
}

void Contour3::Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    // The setters must run before the blit: through GetMaterial they also create the _material
    // that it dereferences.
    SetColorInputs();
    SetDepthInputs();
    Rendering::Blit(source, destination, *_material);
}

void Contour3::SetColorInputs() {
    Material& material = *GetMaterial();
    material.SetKeyword("_CONTOUR_COLOR", colorSensitivity > 0);
    material.SetColor("_ColorColorBased", _lineColorColorBased);
    material.SetColor("_Background", backgroundColor);
    material.SetFloat("_UVSpreadColorBased", _UVSpreadColorBased);
    material.SetFloat("_ThresholdColorBased", _lowerThresholdColorBased);
    // The defaults 0.05 and 0.5 give 1 / 0.45, about 2.22. The two thresholds must differ, or this
    // divides by zero.
    material.SetFloat("_InvRangeColorBased", 1 / (_upperThresholdColorBased - _lowerThresholdColorBased));
    material.SetFloat("_ColorSensitivity", colorSensitivity);
}

void Contour3::SetDepthInputs() {
    Material& material = *GetMaterial();
    material.SetKeyword("_CONTOUR_DEPTH", depthSensitivity > 0);
    // Leads from clip space back to the world. It is worked out on each render because the camera
    // moves.
    material.SetMatrix("_ViewProjInv", (cam->Projection() * cam->WorldToView()).Inverse());
    material.SetColor("_ColorDepthBased", _lineColorDepthBased);
    material.SetFloat("_UVSpreadDepthBased", _UVSpreadDepthBased);
    material.SetFloat("_ThresholdDepthBased", _lowerThresholdDepthBased);
    material.SetFloat("_InvRangeDepthBased", 1 / (_upperThresholdDepthBased - _lowerThresholdDepthBased));
    material.SetFloat("_DepthSensitivity", 2 * depthSensitivity);
    material.SetFloat("_NormalSensitivity", normalSensitivity);
    material.SetFloat("_InvFallOff", 1 / fallOffDepth);
    material.SetFloat("_EdgeDistFromAvoidPow", _EdgeDistFromAvoidPow);

    const GCtrl& game = *GCtrl::instance;
    // Read from the curve each time, so a new difficulty shows without a further call.
    material.SetFloat("_EdgeDistFromAvoid", _EdgeDistFromAvoidDifficulty.Evaluate(game.difficulty));
    // With no vehicle, the material keeps the point it had.
    if (game.hoverCarControlCustom3)
        material.SetVector("_AvoidPoint", WithW(game.hoverCarControlCustom3->GetTransform().Position(), 0));
}

}  // namespace vantoro
