#pragma once

#include "engine/math/Vec.h"

namespace vantoro {

enum class NoiseMethodType { Value, Perlin };
using NoiseMethod = float (*)(Vec3 point, float frequency);

/// Noise on a lattice that repeats every 256 cells. Value noise runs from 0 to 1, Perlin noise from -1 to 1.
namespace Noise {

float Value1D(Vec3 point, float frequency);
float Value2D(Vec3 point, float frequency);
float Value3D(Vec3 point, float frequency);
float Perlin1D(Vec3 point, float frequency);
float Perlin2D(Vec3 point, float frequency);
float Perlin3D(Vec3 point, float frequency);

inline constexpr NoiseMethod valueMethods[] = {Value1D, Value2D, Value3D};
inline constexpr NoiseMethod perlinMethods[] = {Perlin1D, Perlin2D, Perlin3D};
/// By NoiseMethodType, then by the number of dimensions less one.
inline constexpr const NoiseMethod* methods[] = {valueMethods, perlinMethods};

/// Rises from 0 to 1, with no slope and no curvature at either end.
constexpr float Smooth(float t) { return t * t * t * (10 + t * (6 * t - 15)); }

/// The weighted mean of octaves, each `lacunarity` times as fine and `persistence` times as strong as the
/// last.
float Sum(NoiseMethod method, Vec3 point, float frequency, int octaves, float lacunarity, float persistence);

}  // namespace Noise
}  // namespace vantoro
