#pragma once

#include <vector>

#include "engine/platform/Display.h"
#include "engine/scene/Component.h"
#include "presentation/styles/ContourArtStyleData.h"

namespace vantoro {

class Camera;
class ChromaticAberration;
class Contour3;
class DummyPostProcessingEffect;
class FastMobileBloom;
class Material;
class ThemeManager;

/// On the main camera: knows its image effects, and applies the record's visual style.
/// Style 0 is the lit default; style k is entry k - 1 of the outline styles.
class CameraEffectsScript : public Component {
public:
    static inline Ref<Camera> cam;

    void CheckArtStyle();
    /// Wraps around at both ends.
    void IncrementArtStyleIndex(int step);
    int GetMaxArtStyleIndex() const { return ContourArtStylesListMaxIndex() + 1; }
    /// With the default one.
    int VisualStyleCount() const { return GetMaxArtStyleIndex() + 1; }
    int ContourArtStylesListMaxIndex() const { return static_cast<int>(ContourArtStylesList.size()) - 1; }
    bool IsDefaultVisualStyle() const;
    void CheckAndEnableIfNeedDepthTexture();
    bool AnyEffectEnabled() const;
    /// The camera's size at the record's resolution, which counts as 50 to 100 percent.
    static PixelSize CurrentResolution();

    Ref<FastMobileBloom> fastMobileBloom;
    Ref<ChromaticAberration> chromaticAberration;
    Ref<Contour3> contour;
    Ref<DummyPostProcessingEffect> dummyPostProcessingEffect;
    Ref<ThemeManager> themeManager;

    std::vector<ContourArtStyleData> ContourArtStylesList;  ///< At least one.
    std::shared_ptr<Material> VehicleShadowMaterial, TireSmokeMaterial, SkyboxMaterial;
    Color VehicleShadowColorDefaultTheme, VehicleShadowColorContourTheme;
    float TireSmokeAlphsMultiplierDefaultTheme = 2, TireSmokeAlphsMultiplierContourTheme = 0.4f;
    std::vector<std::shared_ptr<Material>> glowMaterials;
    Color DefaultEmissionColorForGlowMaterial, LighterEmissionColorForGlowMaterial;

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    /// In the default style, the first.
    const ContourArtStyleData& StyleRecord() const;
    void ApplyOutline();
    void CopyStyleToOutline();
    void ApplyBackgroundAndGlow();
    void FollowLineColor();
};

}  // namespace vantoro
