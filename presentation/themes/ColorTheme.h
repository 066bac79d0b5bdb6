/*
 * Holds one theme's colours and strengths as plain values, grouped by what they are applied to.
 * ThemeManager::Blend lists the fields that it mixes, so a new field must be added there too, or a
 * blended theme keeps its default.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vantoro {

/// The colours of the whole world.
struct ColorTheme {
    struct TerrainMaterialData {
        Color _Color, _FogColor, _EmissionInnerShardColor;
        float _Reflectivity = 0;
    };
    struct SkyboxMaterialData {
        Color TopColor, HorizonColor, BottomColor;
        Color TopColor1, TopColor2, TopColor3;  ///< The aurora's.
        float IntensifyAmplifier = 0;
    };
    struct LightningData {
        Color Light1Color, Light2Color, Light3Color, LightDefaultColor;
        float Light1Intensity = 0, Light2Intensity = 0, Light3Intensity = 0, LightDefaultIntensity = 0;
    };

    std::string NameId;
    TerrainMaterialData terrainMaterialData;
    SkyboxMaterialData skyboxMaterialData;
    LightningData lightningData;
    Color ReflectionProbeTintReflectiveMaterial, ReflectionProbeTintVehicleMaterial;
    // The tint is multiplied by this before it reaches the material.
    float ReflectionProbeTintMultiplierReflectiveMaterial = 0,
          ReflectionProbeTintMultiplierVehicleMaterial = 0;
    Color LinedThemeLineColor;
};

}  // namespace vantoro
