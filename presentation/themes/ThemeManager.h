#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/themes/ColorTheme.h"

namespace vantoro {

class Button;
class Label;
class Light;
class Material;

/// Which rule chose the current blend.
enum class ThemeRotator { AllThemes, InfinityStandart, InfinityZen, Track, MainMenu };

/// Colours the world with a blend of two themes: a slow swing on the menus, and in a run a walk along a
/// sequence of themes as the difficulty rises. A theme's id is its place in colorThemesR.
class ThemeManager : public Component {
public:
    void SetTheme(int index);
    void SetThemeLerp(int index1, int index2, float t);
    /// Blends the pair at `difficulty` along the sequence of InfinityStandart or InfinityZen.
    void ThemeRotation(float difficulty, ThemeRotator rotator);
    static float LerpT(float t) { return SmoothStep(0, 1, t); }
    Color LerpColor(Color c1, Color c2, float t) const;

    // Development controls.
    void TraverseThemeContinuously(int step);
    void ChangeThemeButtonTouched();
    void UpdateReflectionProbeButtonTouched();
    void RenderProbeResolutionButtonTouched();
    void SetThemeNameText();

    std::vector<ColorTheme> colorThemesR;
    std::vector<int> StandartModeThemeIdsArray, ZenModeThemeIdsArray, MainMenuModeThemeIdsArray;
    float ZenThemeChangeSpeed = 0.01f, TrackThemeChangeSpeed = 0.01f;  ///< Radians a second.
    float ZenThemeRangeChange = 0.15f, TrackThemeRangeChange = 0.15f;  ///< In units of difficulty.
    float ThemeContinuousTransitionTime = 3;
    float DecorativeReflectiveMaterialReflectivity = 1;
    bool UseHSBColorBlending = false, UpdateRenderProbeWhileChangingTheme = false, AutoThemeRotator = false;

    // What is coloured. The materials, the label and the buttons may be left unset.
    std::shared_ptr<Material> terrainMaterial, terrainMaterialReflective, terrainMaterialDecorative,
        terrainMaterialDecorativeGlowing, terrainMaterialDecorativeReflective, SkyboxMaterial;
    std::vector<std::shared_ptr<Material>> VehicleMaterials;
    Ref<Light> Light1, Light2, Light3, LightDefault;
    Ref<Label> themeText;
    Ref<Button> UpdateReflectionProbeButton, ReflectionProbeResolutionButton, ChangeThemeButton;

    ThemeRotator themeRotator = ThemeRotator::AllThemes;
    Color LinedThemeLineColor = kClear;
    int currentThemeIndex = 0;  ///< The theme last applied whole.
    int transitionThemeIndex = 0;
    bool continuousTransitionInProgress = false;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    void ChooseBlend();
    void FollowRun();
    void ReadDevelopmentKeys();
    void RefreshProbe();
    void WireButtons();
    void SetButtonLabels();
    Routine Transition();

    /// Without its name.
    ColorTheme Blend(const ColorTheme& a, const ColorTheme& b, float u) const;
    void Apply(const ColorTheme& theme);
    void ApplyToLights(const ColorTheme::LightningData& lights);
    void ApplyToTerrain(const ColorTheme::TerrainMaterialData& terrain);
    void ApplyToReflective(Material* material, const ColorTheme& theme) const;
    void ApplyToSky(const ColorTheme::SkyboxMaterialData& sky);

    RoutineId transition;
    float continuousTransitionTime = 0;
    bool renderReflectionProbe = false;
    int renderProbeId = 0;
};

}  // namespace vantoro
