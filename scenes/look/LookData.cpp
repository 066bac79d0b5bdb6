/*
 * Turns the themes and styles data into the fields of the theme manager and of the camera's
 * effects. Themes are read first and then referred to by index, while styles are followed by the
 * shared shadow and glow colours and by the tuning of the separate effects. Values of the wrong
 * shape are reported through Fail on the piece of data concerned, so that the message can point at
 * it. Fields taken with Read or VANTORO_TUNE are optional and keep their present value when
 * absent.
 */
#include "scenes/look/LookData.h"

#include <algorithm>

#include "engine/assets/Data.h"
#include "engine/math/Gradient.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Shader.h"
#include "engine/render/resources/Texture.h"
#include "presentation/effects/ChromaticAberration.h"
#include "presentation/effects/FastMobileBloom.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "presentation/styles/Contour3.h"
#include "presentation/themes/ThemeManager.h"
#include "scenes/Tuning.h"

namespace vantoro {
namespace {

/// [colour, strength].
void ReadTinted(const Data& data, Color& color, float& strength) {
    // The count is checked before either item is used, so a list that is too short is never
    // indexed past its end and one that is too long is not quietly cut.
    const auto items = data.Items();
    if (items.size() != 2) data.Fail("is not a colour and a number");
    color = items[0].As<Color>();
    strength = items[1].As<float>();
}

ColorTheme::LightningData ReadLights(const Data& data) {
    ColorTheme::LightningData lights;
    ReadTinted(data["left"], lights.Light1Color, lights.Light1Intensity);
    ReadTinted(data["right"], lights.Light2Color, lights.Light2Intensity);
    ReadTinted(data["below"], lights.Light3Color, lights.Light3Intensity);
    ReadTinted(data["main"], lights.LightDefaultColor, lights.LightDefaultIntensity);
    return lights;
}

ColorTheme ReadTheme(const Data& data) {
    const Data terrain = data["terrain"], sky = data["sky"], aurora = data["aurora"];
    // The inner lists are positional, so their order must match the members of each data struct.
    // The aurora's three colours belong to the sky's material and stand between the sky's own
    // colours and its intensity.
    ColorTheme theme{
        .NameId = data["name"].As<std::string>(),
        .terrainMaterialData = {terrain["color"].As<Color>(), terrain["fog"].As<Color>(),
                                terrain["shards"].As<Color>(), terrain["reflectivity"].As<float>()},
        .skyboxMaterialData = {sky["top"].As<Color>(), sky["horizon"].As<Color>(), sky["bottom"].As<Color>(),
                               aurora["hem"].As<Color>(), aurora["crown"].As<Color>(),
                               aurora["high"].As<Color>(), sky["intensity"].As<float>()},
        .lightningData = ReadLights(data["lights"]),
        .LinedThemeLineColor = data["line"].As<Color>()};
    ReadTinted(data["reflections"]["terrain"], theme.ReflectionProbeTintReflectiveMaterial,
               theme.ReflectionProbeTintMultiplierReflectiveMaterial);
    ReadTinted(data["reflections"]["vehicle"], theme.ReflectionProbeTintVehicleMaterial,
               theme.ReflectionProbeTintMultiplierVehicleMaterial);
    return theme;
}

// Turns theme names into indices into themes: with night, dawn and dusk loaded in that order, the
// names dusk and night give 2 and 0. The list of themes must therefore not be reordered
// afterwards. A name may appear more than once in a sequence, and where two themes share a name
// the first is found. An unknown name fails, as does a sequence of fewer than two.
std::vector<int> ReadSequence(const Data& names, const std::vector<ColorTheme>& themes) {
    std::vector<int> ids;
    for (const Data& name : names.Items()) {
        const auto found = std::ranges::find(themes, name.As<std::string>(), &ColorTheme::NameId);
        if (found == themes.end()) name.Fail("is not a theme");
        ids.push_back(static_cast<int>(found - themes.begin()));
    }
    if (ids.size() < 2) names.Fail("needs at least two themes");
    return ids;
}

/// From the bottom of the screen to its top.
std::shared_ptr<Texture> GradientTexture(const Gradient& gradient) {
    // One column is enough, since the colour changes only with height. Row y samples the gradient
    // at y / 127, so row 0 gets its start and row 127 exactly its end; dividing by 128 would stop
    // at about 0.992.
    constexpr int kRows = 128;
    Image image(1, kRows);
    for (int y = 0; y < kRows; ++y)
        image.At(0, y) = Color32::From(gradient.Evaluate(static_cast<float>(y) / (kRows - 1)));
    return Texture::Create(std::move(image));
}

/// [lower, upper].
void ReadThresholds(const Data& style, std::string_view key, float& lower, float& upper) {
    // The present values serve as the default, so a style without the key keeps them. Equal bounds
    // are refused too: 0.2 and 0.4 pass, 0.4 and 0.4 do not.
    const Vec2 range = style.Or(key, Vec2{lower, upper});
    if (range.x >= range.y) style[key].Fail("must rise");
    lower = range.x;
    upper = range.y;
}

ContourArtStyleData ReadStyle(const Data& data) {
    ContourArtStyleData style{.name = data["name"].As<std::string>()};
    data.Read("lineFromHorizon", style.takeColorFromNorthernLight);
    data.Read("lineFromTheme", style.takeColorFromThemeManager);
    data.Read("lighterGlow", style.useLighterEmissionForGlowMaterial);
    data.Read("line", style._lineColorColorBased);
    data.Read("depthLine", style._lineColorDepthBased);
    data.Read("background", style._backgroundColor);
    ReadThresholds(data, "colorThresholds", style._lowerThresholdColorBased, style._upperThresholdColorBased);
    ReadThresholds(data, "depthThresholds", style._lowerThresholdDepthBased, style._upperThresholdDepthBased);
    // The presence of a gradient is itself the switch, so the flag and the texture cannot
    // disagree.
    style.useBckgGradientTexture = data.Has("gradient");
    if (style.useBckgGradientTexture)
        style.bckgGradientTexture = GradientTexture(data["gradient"].As<Gradient>());
    return style;
}

// Writes through fastMobileBloom, chromaticAberration and contour, so all three must be set on the
// effects before the styles are read.
void ReadEffectTuning(const Data& data, CameraEffectsScript& effects) {
    ReadBloom(data, *effects.fastMobileBloom);
    data.Read("chromaticAberration", effects.chromaticAberration->chromaticAberration);
    effects.contour->_EdgeDistFromAvoidDifficulty = data["predictionDistance"].As<Curve>();
    data.Read("predictionLine", effects.contour->_lineColorDepthBased);
}

}  // namespace

void ReadThemes(const Data& data, ThemeManager& themes) {
    // All the themes have to be in the list before the sequences below look their names up in it.
    for (const Data& theme : data["themes"].Items()) themes.colorThemesR.push_back(ReadTheme(theme));
    themes.StandartModeThemeIdsArray = ReadSequence(data["endurance"], themes.colorThemesR);
    themes.ZenModeThemeIdsArray = ReadSequence(data["zen"], themes.colorThemesR);
    themes.MainMenuModeThemeIdsArray = ReadSequence(data["menus"], themes.colorThemesR);
    data.Read("blendByHue", themes.UseHSBColorBlending);
}

void ReadBloom(const Data& styles, FastMobileBloom& bloom) {
    // Each bloom gets a material of its own, so that setting values on one does not change
    // another.
    bloom.fastBloomMaterial = Material::Create(Shader::Load("bloom"));
    VANTORO_TUNE(styles["bloom"], bloom, threshold, intensity, blurSize, blurIterations);
}

void ReadStyles(const Data& data, CameraEffectsScript& effects) {
    for (const Data& style : data["styles"].Items()) effects.ContourArtStylesList.push_back(ReadStyle(style));
    if (effects.ContourArtStylesList.empty()) data["styles"].Fail("is empty");
    effects.VehicleShadowColorDefaultTheme = data["vehicleShadow"]["default"].As<Color>();
    effects.VehicleShadowColorContourTheme = data["vehicleShadow"]["outlined"].As<Color>();
    effects.DefaultEmissionColorForGlowMaterial = data["glow"]["default"].As<Color>();
    effects.LighterEmissionColorForGlowMaterial = data["glow"]["lighter"].As<Color>();
    ReadEffectTuning(data, effects);
}

}  // namespace vantoro
