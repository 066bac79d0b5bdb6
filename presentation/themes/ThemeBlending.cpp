/*
 * Applies a theme, or a mix of two, to the lights, materials and sky of the scene. SetTheme passes
 * a stored theme straight to Apply, while SetThemeLerp first builds a temporary one with Blend.
 * Apply then hands each part of the theme to its own method and asks for a new reflection render.
 */
#include "engine/render/Light.h"
#include "engine/render/resources/Material.h"
#include "presentation/themes/ThemeManager.h"

namespace vantoro {

namespace {

const Property kColor = "_Color", kFogColor = "_FogColor", kInnerShardColor = "_EmissionInnerShardColor",
               kReflectivity = "_Reflectivity", kReflectionColor = "_ReflectionColor",
               kIntensity = "_Intensity";

using Terrain = ColorTheme::TerrainMaterialData;
using Sky = ColorTheme::SkyboxMaterialData;
using Lights = ColorTheme::LightningData;

// Pairs each shader property with the field that fills it, so a new sky colour needs only a row
// here, besides its place in Blend.
const std::pair<Property, Color Sky::*> kSkyColors[] = {
    {"_Color1", &Sky::TopColor},     {"_Color2", &Sky::HorizonColor}, {"_Color3", &Sky::BottomColor},
    {"_TopColor1", &Sky::TopColor1}, {"_TopColor2", &Sky::TopColor2}, {"_TopColor3", &Sky::TopColor3}};

// Reflectivity is passed apart from the terrain data because the reflective materials use a value
// of their own.
void Paint(Material* material, const Terrain& terrain, float reflectivity) {
    if (!material) return;
    material->SetColor(kColor, terrain._Color);
    material->SetColor(kFogColor, terrain._FogColor);
    material->SetFloat(kReflectivity, reflectivity);
}

void Shine(Light& light, Color color, float intensity) {
    light.color = color;
    light.intensity = intensity;
}

}  // namespace

// Plain blending takes red and green to a dull (0.5, 0.5, 0) halfway, while HSB blending passes
// through the hues between them.
Color ThemeManager::LerpColor(Color c1, Color c2, float t) const {
    return UseHSBColorBlending ? Lerp(HsbColor::From(c1), HsbColor::From(c2), t).ToColor() : Lerp(c1, c2, t);
}

void ThemeManager::SetTheme(int index) {
    currentThemeIndex = index;
    Apply(colorThemesR.at(index));
    SetThemeNameText();
}

void ThemeManager::SetThemeLerp(int index1, int index2, float t) {
    // Both indices are checked by `at`, so a bad one throws before anything in the scene changes.
    // The colours follow the result of LerpT, not `t` itself.
    const ColorTheme blend = Blend(colorThemesR.at(index1), colorThemesR.at(index2), LerpT(t));
    Apply(blend);
    // Apply covers only the decorative reflective material, so this one is coloured here. The
    // current index and the name text stay as they were.
    ApplyToReflective(terrainMaterialReflective.get(), blend);
    LinedThemeLineColor = blend.LinedThemeLineColor;
}

ColorTheme ThemeManager::Blend(const ColorTheme& a, const ColorTheme& b, float u) const {
    // Colours go through LerpColor and so obey UseHSBColorBlending; numbers are blended directly.
    const auto mix = [&]<class T>(T from, T to) {
        if constexpr (std::is_same_v<T, Color>)
            return LerpColor(from, to, u);
        else
            return Lerp(from, to, u);
    };
    const auto mixFields = [&]<class Record>(const Record& from, const Record& to, auto... fields) {
        // Starts from defaults, so a field that the call does not list is taken from neither
        // theme.
        Record mixed;
        ((mixed.*fields = mix(from.*fields, to.*fields)), ...);
        return mixed;
    };
    // Mixes only the fields directly in the theme; the three nested records follow one by one.
    // NameId is not mixed and stays empty.
    ColorTheme blend = mixFields(a, b, &ColorTheme::ReflectionProbeTintReflectiveMaterial,
                                 &ColorTheme::ReflectionProbeTintMultiplierReflectiveMaterial,
                                 &ColorTheme::ReflectionProbeTintVehicleMaterial,
                                 &ColorTheme::ReflectionProbeTintMultiplierVehicleMaterial,
                                 &ColorTheme::LinedThemeLineColor);
    blend.terrainMaterialData =
        mixFields(a.terrainMaterialData, b.terrainMaterialData, &Terrain::_Color, &Terrain::_FogColor,
                  &Terrain::_EmissionInnerShardColor, &Terrain::_Reflectivity);
    blend.skyboxMaterialData = mixFields(a.skyboxMaterialData, b.skyboxMaterialData, &Sky::TopColor,
                                         &Sky::HorizonColor, &Sky::BottomColor, &Sky::TopColor1,
                                         &Sky::TopColor2, &Sky::TopColor3, &Sky::IntensifyAmplifier);
    blend.lightningData =
        mixFields(a.lightningData, b.lightningData, &Lights::Light1Color, &Lights::Light1Intensity,
                  &Lights::Light2Color, &Lights::Light2Intensity, &Lights::Light3Color,
                  &Lights::Light3Intensity, &Lights::LightDefaultColor, &Lights::LightDefaultIntensity);
    return blend;
}

void ThemeManager::Apply(const ColorTheme& theme) {
    ApplyToLights(theme.lightningData);
    ApplyToTerrain(theme.terrainMaterialData);
    ApplyToReflective(terrainMaterialDecorativeReflective.get(), theme);
    // The entries are used without a null check, so the list must not hold an empty one.
    for (const auto& material : VehicleMaterials)
        material->SetColor(kReflectionColor, theme.ReflectionProbeTintVehicleMaterial *
                                                 theme.ReflectionProbeTintMultiplierVehicleMaterial);
    if (SkyboxMaterial) ApplyToSky(theme.skyboxMaterialData);
    // Set last, when the lights, materials and sky already have the new colours for the
    // reflections to pick up.
    renderReflectionProbe = true;
}

void ThemeManager::ApplyToLights(const Lights& lights) {
    // Unlike the terrain and sky materials, the four lights are not optional: each is dereferenced
    // unchecked.
    Shine(*Light1, lights.Light1Color, lights.Light1Intensity);
    Shine(*Light2, lights.Light2Color, lights.Light2Intensity);
    Shine(*Light3, lights.Light3Color, lights.Light3Intensity);
    Shine(*LightDefault, lights.LightDefaultColor, lights.LightDefaultIntensity);
}

void ThemeManager::ApplyToTerrain(const Terrain& terrain) {
    // Any of the three may be missing, as Paint skips null.
    for (Material* material :
         {terrainMaterial.get(), terrainMaterialDecorative.get(), terrainMaterialDecorativeGlowing.get()})
        Paint(material, terrain, terrain._Reflectivity);
    // Only the main terrain material gets the inner shard colour.
    if (terrainMaterial) terrainMaterial->SetColor(kInnerShardColor, terrain._EmissionInnerShardColor);
}

void ThemeManager::ApplyToReflective(Material* material, const ColorTheme& theme) const {
    if (!material) return;
    // The manager's own reflectivity replaces the theme's, so these materials stay equally
    // reflective in every theme.
    Paint(material, theme.terrainMaterialData, DecorativeReflectiveMaterialReflectivity);
    material->SetColor(kReflectionColor, theme.ReflectionProbeTintReflectiveMaterial *
                                             theme.ReflectionProbeTintMultiplierReflectiveMaterial);
}

// The caller must have checked SkyboxMaterial, as Apply does.
void ThemeManager::ApplyToSky(const Sky& sky) {
    for (const auto& [property, color] : kSkyColors) SkyboxMaterial->SetColor(property, sky.*color);
    SkyboxMaterial->SetFloat(kIntensity, sky.IntensifyAmplifier);
}

}  // namespace vantoro
