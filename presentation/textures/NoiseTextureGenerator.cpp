/*
 * Samples fractal noise over a grid, stretches the heights to 0 to 1 and turns them into pixels, a
 * texture and a PNG file. Each step leaves its result in a public field for the next: HeightMap,
 * then HeightData, Tiles, textureData and texture. A step run alone therefore works on whatever
 * the earlier ones last left there. Saving reads textureData, not the texture.
 */
#include "presentation/textures/NoiseTextureGenerator.h"

#include <algorithm>
#include <ctime>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"

namespace vantoro {

void NoiseTextureGenerator::RegenerateDataAndTexture() {
    InitializeHeightMap();
    InitializeHeightTextureData();
    WrapOnBothAxis ? GetDataWrappedOnBothAxis() : GetData();
    // Needs a pass of its own, as the lowest and highest heights are known only after the last
    // sample.
    ProcessData();
    SetHeightDataToTextureDataDefault();
    SetTextureDataToTexture();
    SetTextureToMeshRenderer();
}

void NoiseTextureGenerator::InitializeHeightMap() {
    // The drawn seed replaces the field, so turning useRandomSeed off afterwards repeats the same
    // map.
    if (useRandomSeed) seed = Random(Random::FreshSeed()).Range(0, std::numeric_limits<int>::max());
    HeightMap = {TerrainFractalType,
                 TerrainBasisType,
                 TerrainInterpolationType,
                 TerrainOctaves,
                 TerrainFrequency,
                 TerrainLacunarity,
                 seed};
}

void NoiseTextureGenerator::GetData() {
    Survey([&](double u, double v) { return HeightMap.At(u, v); });
}

// Each axis runs once round a circle of its own, and so ends where it began.
void NoiseTextureGenerator::GetDataWrappedOnBothAxis() {
    // The circumference is 2, so each axis crosses 2 units of noise where GetData crosses 1.
    constexpr double kTurn = 2 * std::numbers::pi, kRadius = 2 / kTurn;
    Survey([&](double u, double v) {
        // A circle takes two dimensions, hence noise in four: the first and third turn with u, the
        // second and fourth with v.
        return HeightMap.At(kRadius * std::cos(kTurn * u), kRadius * std::cos(kTurn * v),
                            kRadius * std::sin(kTurn * u), kRadius * std::sin(kTurn * v));
    });
}

void NoiseTextureGenerator::Survey(const std::function<double(double u, double v)>& heightAt) {
    HeightData = {};
    for (int x = 0; x < Width; ++x) {
        std::vector<float>& column = HeightData.Data.emplace_back();
        for (int y = 0; y < Height; ++y) {
            // Dividing by Width keeps the last column short of 1: of 256 columns it lies at
            // 255/256. A wrapped map thus does not show its first column twice.
            column.push_back(static_cast<float>(heightAt(double(x) / Width, double(y) / Height)));
            HeightData.Min = std::min(HeightData.Min, column.back());
            HeightData.Max = std::max(HeightData.Max, column.back());
        }
    }
}

// With heights from 0.5 to 2.5, a height of 1 becomes 0.25.
void NoiseTextureGenerator::ProcessData() {
    Tiles.clear();
    for (int x = 0; x < Width; ++x) {
        std::vector<Tile>& column = Tiles.emplace_back();
        for (int y = 0; y < Height; ++y)
            column.push_back(
                {x, y, InverseLerp(HeightData.Min, HeightData.Max, HeightData.Data.at(x).at(y))});
    }
}

// To pack two maps, fill one pair of channels, remake the heights and Tiles, then fill the other
// pair. Calling InitializeHeightTextureData in between would wipe the first.
void NoiseTextureGenerator::SetHeightDataToTextureDataRGChannels() {
    ChangePixels([](Color32& pixel, float height) {
        const Color32 packed = EncodeNormalizedFloatToRG(height);
        pixel = {packed.r, packed.g, pixel.b, pixel.a};
    });
}

void NoiseTextureGenerator::SetHeightDataToTextureDataBAChannels() {
    ChangePixels([](Color32& pixel, float height) {
        const Color32 packed = EncodeNormalizedFloatToBA(height);
        pixel = {pixel.r, pixel.g, packed.b, packed.a};
    });
}

// The image sets the size, so Tiles must cover it; a missing tile throws std::out_of_range.
void NoiseTextureGenerator::ChangePixels(const std::function<void(Color32& pixel, float height)>& change) {
    for (int y = 0; y < textureData.height; ++y)
        for (int x = 0; x < textureData.width; ++x)
            change(textureData.At(x, y), Tiles.at(x).at(y).HeightValue);
}

Color32 NoiseTextureGenerator::EncodeNormalizedFloatToRG(float v) {
    v *= 255.f / 256;  // Or 1 would wrap round to 0.
    // The second byte keeps the fraction that the first cuts off. For 0.25, scaled to 0.24902, the
    // first is 63 out of 63.501 and the second 127 out of 0.501 * 255.
    const auto byte = [](double value) { return static_cast<std::uint8_t>(Frac(value) * 255); };
    return {byte(v), byte(v * 255.0), 0, 0};
}

Color32 NoiseTextureGenerator::EncodeNormalizedFloatToBA(float v) {
    const Color32 packed = EncodeNormalizedFloatToRG(v);
    return {0, 0, packed.r, packed.g};
}

void NoiseTextureGenerator::SetTextureToMeshRenderer() const {
    if (HeightMapRenderer) TextureGenerator::Show(texture, &*HeightMapRenderer);
}

std::string NoiseTextureGenerator::SaveTexture() const {
    constexpr int kMostCopies = 1000;
    const std::string png = textureData.ToPng();
    // Every save writes beside one name, so that what a crashed one left is cleared by the next. A file of
    // that name is the player's, and no concern of the save.
    Files::AtomicWriter writer(Files::AtomicWriter::NewFile{.stem = Platform::DataFolder() + "noise.png",
                                                            .shownAs = NoiseTextureName(Width, Height, 1)});
    writer.Write(png);
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const std::string path = NoiseTextureName(Width, Height, copy);
        // A false result means that this name cannot be had, and the next number is tried. The
        // picture is written only once, before the loop.
        if (!writer.CommitAsNew(path)) continue;
        Log::Info("Save texture to: {}", path);
        return path;
    }
    throw std::runtime_error(fmt::format("{}: {} pictures of this size were saved in this second",
                                         Platform::DataFolder(), kMostCopies));
}

std::string NoiseTextureGenerator::NoiseTextureName(int width, int height, int copy) {
    // These seconds are already shifted to local time, so gmtime_r splits them as they are;
    // localtime_r would shift them twice.
    const std::time_t localSeconds = Calendar::LocalMicroseconds() / 1'000'000;
    std::tm now{};
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%F_%H-%M-%S", gmtime_r(&localSeconds, &now));
    const std::string number = copy > 1 ? fmt::format("_{}", copy) : "";
    return fmt::format("{}noise_{}x{}_{}{}.png", Platform::DataFolder(), width, height, stamp, number);
}

}  // namespace vantoro
