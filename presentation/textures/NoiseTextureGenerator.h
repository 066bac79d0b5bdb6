#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "presentation/textures/TextureGenerator.h"
#include "presentation/textures/noise/FractalNoise.h"

namespace vantoro {

struct MapData {
    std::vector<std::vector<float>> Data;  ///< Indexed [x][y].
    float Min = std::numeric_limits<float>::max(), Max = std::numeric_limits<float>::lowest();
};

/// Bakes fractal noise into a height map that spans 0 to 1, as a grey texture or packed into two channels.
class NoiseTextureGenerator : public Component {
public:
    int Width = 256, Height = 256;
    int TerrainOctaves = 6;
    double TerrainFrequency = 1.25, TerrainLacunarity = 2;
    FractalType TerrainFractalType = FractalType::Multifractal;
    BasisType TerrainBasisType = BasisType::Simplex;
    InterpolationType TerrainInterpolationType = InterpolationType::Quintic;
    bool WrapOnBothAxis = false;  ///< The texture tiles without a seam.
    int seed = 0;
    bool useRandomSeed = false;
    Ref<MeshRenderer> HeightMapRenderer;  ///< Optional.

    FractalNoise HeightMap;
    MapData HeightData;
    std::vector<std::vector<Tile>> Tiles;  ///< Indexed [x][y].
    Image textureData;
    std::shared_ptr<Texture> texture;

    /// Runs the steps below for a grey texture.
    void RegenerateDataAndTexture();

    void InitializeHeightMap();
    void InitializeHeightTextureData() { textureData = TextureGenerator::Blank(Width, Height); }
    void GetData();
    void GetDataWrappedOnBothAxis();
    /// Stretches the heights over 0 to 1. A flat map is 0 everywhere.
    void ProcessData();
    void CreateTexture() { texture = TextureGenerator::Create2DTexture(Width, Height); }
    void SetHeightDataToTextureDataDefault() { textureData = TextureGenerator::Grey(Width, Height, Tiles); }
    /// Each leaves the other two channels alone, so that one texture can hold two maps.
    void SetHeightDataToTextureDataRGChannels();
    void SetHeightDataToTextureDataBAChannels();
    void SetTextureDataToTexture() { texture = TextureGenerator::Create2DTexture(textureData); }
    void SetTextureToMeshRenderer() const;

    /// As a new PNG file in the data folder; returns its path. Never replaces a file, not even one saved in
    /// the same second: that save's name gets a number. A save cut short leaves no picture under the name.
    std::string SaveTexture() const;
    /// The `copy`-th name of this size and second; the first has no number.
    static std::string NoiseTextureName(int width, int height, int copy = 1);

    /// 0 to 1 as a coarse byte and a fine one.
    static Color32 EncodeNormalizedFloatToRG(float v);
    static Color32 EncodeNormalizedFloatToBA(float v);
    static double Frac(double value) { return value - std::trunc(value); }

private:
    /// `heightAt` takes the place in the map, from 0 to 1 on each axis.
    void Survey(const std::function<double(double u, double v)>& heightAt);
    void ChangePixels(const std::function<void(Color32& pixel, float height)>& change);
};

}  // namespace vantoro
