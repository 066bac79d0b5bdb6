#pragma once

#include <span>

namespace vantoro {

/// How the octaves are put together.
enum class FractalType {
    Sum,           ///< Clouds.
    Billows,       ///< Round lumps with sharp valleys.
    Ridges,        ///< Sharp crests.
    Multifractal,  ///< Multiplied: rough where it is high and smooth where it is low.
};
enum class BasisType { Value, Gradient, Simplex };
/// How a cell's corners are blended. Simplex noise is smooth by itself, and takes no notice.
enum class InterpolationType { None, Linear, Cubic, Quintic };

/// Seeded fractal noise in up to four dimensions. Its range depends on the settings.
struct FractalNoise {
    FractalType fractal = FractalType::Multifractal;
    BasisType basis = BasisType::Simplex;
    InterpolationType interpolation = InterpolationType::Quintic;
    int octaves = 6;
    double frequency = 1;
    double lacunarity = 2;  ///< Each octave is this many times finer and weaker than the last.
    int seed = 0;

    double At(double x, double y) const;
    double At(double x, double y, double z, double w) const;

private:
    double At(std::span<const double> point) const;
};

}  // namespace vantoro
