/*
 * Carries the record's visual style to the outline effect, the shadow and glow materials and the
 * graphics settings, and steps through the styles on a key press. CheckArtStyle is the full pass
 * and copies a style's values once; OnUpdate then refreshes just the line colour, which may follow
 * the sky or the theme. The index lives in the shared record, so code that changes it must call
 * CheckArtStyle for the rest to follow.
 */
#include "presentation/styles/CameraEffectsScript.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/input/Input.h"
#include "engine/render/resources/Material.h"
#include "presentation/effects/ChromaticAberration.h"
#include "presentation/effects/FastMobileBloom.h"
#include "presentation/styles/Contour3.h"
#include "presentation/themes/ThemeManager.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"

namespace vantoro {
namespace {
// Needs both the GCtrl instance and its record; CurrentResolution tests for them before it calls
// this.
Global& Record() { return *GCtrl::instance->global; }
}  // namespace

// The field is static, so the last of these components to be created decides which camera
// CurrentResolution measures.
void CameraEffectsScript::OnCreate() { cam = GetObject().Get<Camera>(); }

bool CameraEffectsScript::IsDefaultVisualStyle() const { return Record().visualStyleIndex == 0; }

bool CameraEffectsScript::AnyEffectEnabled() const {
    return fastMobileBloom->Enabled() || chromaticAberration->Enabled() || contour->Enabled();
}

const ContourArtStyleData& CameraEffectsScript::StyleRecord() const {
    // With three entries, indices 0 and 1 both give entry 0, and an index of 9 gives entry 2.
    return ContourArtStylesList.at(Clamp(Record().visualStyleIndex, 1, GetMaxArtStyleIndex()) - 1);
}

void CameraEffectsScript::IncrementArtStyleIndex(int step) {
    const int count = GetMaxArtStyleIndex() + 1;
    int& index = Record().visualStyleIndex;
    // A remainder keeps its sign in C++, so 2 * count lifts the sum above zero before the last
    // wrap. With four styles, index 0 and step -1 give (0 - 1 + 8) % 4 = 3.
    index = (index % count + step % count + 2 * count) % count;
    CheckArtStyle();
}

void CameraEffectsScript::CheckArtStyle() {
    // The default style also runs the effect when contourRoadPrediction is set, then for depth
    // edges alone.
    contour->SetEnabled(!IsDefaultVisualStyle() || Record().contourRoadPrediction);
    if (contour->Enabled()) ApplyOutline();
    // Also without the outline, or an outline style's tint would stay after that style is left.
    VehicleShadowMaterial->SetColor("_TintColor", IsDefaultVisualStyle() ? VehicleShadowColorDefaultTheme
                                                                         : VehicleShadowColorContourTheme);

    GraphicsSettingsPanelScript::SetAntialiasing(Record().antialiasing);
    GCtrl::instance->SetTireSmoke();
    GCtrl::instance->SetShadows();
    ApplyBackgroundAndGlow();
}

void CameraEffectsScript::ApplyOutline() {
    // Depth edges hang on the record and colour edges on the style, so an outline style without
    // road prediction gets 0 and 1.
    contour->depthSensitivity = Record().contourRoadPrediction ? 1 : 0;
    contour->colorSensitivity = IsDefaultVisualStyle() ? 0 : 1;
    if (!IsDefaultVisualStyle()) CopyStyleToOutline();
}

void CameraEffectsScript::CopyStyleToOutline() {
    const ContourArtStyleData& style = StyleRecord();
    contour->_lineColorColorBased =
        style.takeColorFromNorthernLight ? SkyboxMaterial->GetColor("_Color2") : style._lineColorColorBased;
    contour->_lineColorDepthBased = style._lineColorDepthBased;
    contour->backgroundColor = style._backgroundColor;
    contour->_lowerThresholdColorBased = style._lowerThresholdColorBased;
    contour->_upperThresholdColorBased = style._upperThresholdColorBased;
    contour->_lowerThresholdDepthBased = style._lowerThresholdDepthBased;
    contour->_upperThresholdDepthBased = style._upperThresholdDepthBased;
}

void CameraEffectsScript::ApplyBackgroundAndGlow() {
    const ContourArtStyleData& style = StyleRecord();
    if (style.useBckgGradientTexture) {
        contour->_gradientBckgTexture = style.bckgGradientTexture;
        contour->GetMaterial()->SetTexture("_GradientBckgTex", style.bckgGradientTexture);
    }
    // Set outside the condition, so that leaving a gradient style switches the keyword off again.
    contour->GetMaterial()->SetKeyword("_GRADIENT_BCKG_TEX", style.useBckgGradientTexture);
    for (const auto& material : glowMaterials)
        material->SetColor("_EmissionColor", style.useLighterEmissionForGlowMaterial
                                                 ? LighterEmissionColorForGlowMaterial
                                                 : DefaultEmissionColorForGlowMaterial);
}

void CameraEffectsScript::CheckAndEnableIfNeedDepthTexture() {
    cam->depthTexture =
        Record().shadowQuality != ShadowQuality::Off || Record().tireSmokeQuality == TireSmokeQuality::High;
}

PixelSize CameraEffectsScript::CurrentResolution() {
    const bool hasRecord = GCtrl::instance && GCtrl::instance->global;
    // Without a record the full size counts. For a camera of 1920 by 1080, a resolution of 75
    // gives 1440 by 810, and 30 is raised to 50, giving 960 by 540.
    const float share = hasRecord ? Clamp(static_cast<float>(Record().resolution) / 100, 0.5f, 1.f) : 1;
    return {RoundToInt(share * static_cast<float>(cam->Size().width)),
            RoundToInt(share * static_cast<float>(cam->Size().height))};
}

void CameraEffectsScript::OnUpdate(float) {
    // The key comes first, so the line colour below already belongs to the new style in the same
    // frame.
    if (Input::Pressed(Key::V)) IncrementArtStyleIndex(1);
    if (!IsDefaultVisualStyle()) FollowLineColor();
}

void CameraEffectsScript::FollowLineColor() {
    static const Property kHorizon = "_Color2", kIntensity = "_Intensity";
    const ContourArtStyleData& style = StyleRecord();
    // The style's alpha replaces the sky's and scales the theme's, so a style whose lines have
    // alpha 0 keeps them without ink, which Contour3 looks at in Needs.
    const float alpha = style._lineColorColorBased.a;
    Color& line = contour->_lineColorColorBased;
    if (style.takeColorFromNorthernLight)
        line = (SkyboxMaterial->GetColor(kHorizon) * SkyboxMaterial->GetFloat(kIntensity)).WithAlpha(alpha);
    if (style.takeColorFromThemeManager) line = themeManager->LinedThemeLineColor * kWhite.WithAlpha(alpha);
}

}  // namespace vantoro
