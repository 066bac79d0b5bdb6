/*
 * Computes seeded noise at a point by combining octaves, each finer and weaker than the last when
 * lacunarity is above 1. At scales and shifts the point for each octave, takes one layer from a
 * lattice or from simplices, and WithOctave folds it into the total. No table or state is kept:
 * the random numbers come from hashing corner coordinates with the octave's seed, so equal
 * settings give equal heights.
 */
#include "presentation/textures/noise/FractalNoise.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "presentation/textures/noise/Noise.h"

namespace vantoro {
namespace {

using Point = std::array<double, 4>;

// Each step can be undone, as the multiplier is odd, so two different inputs never give the same
// result. The 1 keeps an input of 0 from staying 0. Overflow simply wraps, as the type is
// unsigned.
std::uint64_t Scrambled(std::uint64_t bits) {
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 31) * 0x9E3779B97F4A7C15 + 1;
    return bits ^ bits >> 29;
}

/// One of four independent numbers from -1 to 1 that the bits hold.
double Share(std::uint64_t bits, int which) { return (bits >> 16 * which & 0xFFFF) / 32767.5 - 1; }

// `t` is the place in the cell, from 0 to 1. None gives the lower corner all the weight, which
// leaves flat steps with Value noise.
double Eased(InterpolationType interpolation, double t) {
    switch (interpolation) {
        case InterpolationType::None: return 0;
        case InterpolationType::Linear: return t;
        case InterpolationType::Cubic: return t * t * (3 - 2 * t);
        default: return Noise::Smooth(static_cast<float>(t));
    }
}

/// One layer of noise, from about -1 to 1. Axes beyond `dimensions` are 0 throughout.
struct Octave {
    std::uint64_t seed;
    int dimensions;

    std::uint64_t Hash(const Point& corner) const {
        // Each coordinate is mixed into the result of the one before, so (1, 2) and (2, 1) differ.
        // Cells that share a corner must pass exactly equal coordinates, or the noise would tear
        // between them.
        std::uint64_t bits = seed;
        // Adding 0 turns -0 into 0.
        for (double coordinate : corner)
            bits = Scrambled(bits ^ std::bit_cast<std::uint64_t>(coordinate + 0.0));
        return bits;
    }

    // The hash gives the corner a random gradient, and the height is its dot product with the
    // offset. It is 0 at the corner itself.
    double Slope(const Point& corner, const Point& offset) const {
        const std::uint64_t bits = Hash(corner);
        double height = 0;
        for (int axis = 0; axis < dimensions; ++axis) height += Share(bits, axis) * offset[axis];
        return height;
    }

    /// Blends every corner of the cube that the point is in.
    double OnLattice(const Point& point, BasisType basis, InterpolationType interpolation) const {
        double sum = 0;
        for (int sides = 0; sides < 1 << dimensions; ++sides) {
            Point corner{}, offset{};
            double weight = 1;
            for (int axis = 0; axis < dimensions; ++axis) {
                // Bit `axis` of `sides` picks the near or far side: 5, binary 101, is far on axes
                // 0 and 2.
                const bool far = sides >> axis & 1;
                const double floor = std::floor(point[axis]), t = Eased(interpolation, point[axis] - floor);
                corner[axis] = floor + far;
                offset[axis] = point[axis] - corner[axis];
                // The weights of all corners add up to 1. With t of 0.25 and 0.5 in two
                // dimensions, they are 0.375, 0.125, 0.375 and 0.125.
                weight *= far ? t : 1 - t;
            }
            sum += weight * (basis == BasisType::Value ? Share(Hash(corner), 0) : Slope(corner, offset));
        }
        return sum;
    }

    /// Shears space so that cubes split into regular simplices, and walks the corners of the point's own.
    double OnSimplex(const Point& point) const {
        const double shear = (std::sqrt(dimensions + 1.0) - 1) / dimensions * Total(point);
        Point corner{}, left{};
        for (int axis = 0; axis < dimensions; ++axis) {
            corner[axis] = std::floor(point[axis] + shear);
            left[axis] = point[axis] + shear - corner[axis];
        }
        double sum = Bump(corner, point);
        for (int step = 0; step < dimensions; ++step) {
            // Stepping along the largest fraction first stays on the point's own simplex:
            // fractions 0.7 and 0.2 visit (0, 0), (1, 0) and (1, 1). A used axis gets -1, below
            // any fraction, so it is not picked again.
            const auto farthest = std::max_element(left.begin(), left.begin() + dimensions);
            *farthest = -1;
            ++corner[farthest - left.begin()];
            sum += Bump(corner, point);
        }
        return sum;
    }

    /// A corner's slope, faded out before it reaches the next simplex.
    double Bump(const Point& corner, const Point& point) const {
        constexpr double kReachSquared = 0.5, kGain = 70;
        // Undoes the shear for the corner, so that the offset is measured in the point's own
        // space.
        const double unshear = (1 - 1 / std::sqrt(dimensions + 1.0)) / dimensions * Total(corner);
        Point offset{};
        for (int axis = 0; axis < dimensions; ++axis) offset[axis] = point[axis] - corner[axis] + unshear;
        const double fade =
            kReachSquared - std::inner_product(offset.begin(), offset.end(), offset.begin(), 0.0);
        // Without the test, the even power would make corners out of reach count again.
        return fade > 0 ? kGain * fade * fade * fade * fade * Slope(corner, offset) : 0;
    }

    static double Total(const Point& point) { return std::accumulate(point.begin(), point.end(), 0.0); }
};

double WithOctave(FractalType fractal, double total, double noise, double strength) {
    switch (fractal) {
        case FractalType::Sum: return total + noise * strength;
        case FractalType::Billows: return total + std::abs(noise) * strength;
        case FractalType::Ridges: return total + std::pow(1 - std::abs(noise), 2) * strength;
        // The total scales the change: noise 0.5 at strength 0.5 takes 1 to 1.25, but 0.2 only to
        // 0.25.
        default: return total * (1 + noise * strength);
    }
}

}  // namespace

double FractalNoise::At(double x, double y) const { return At(std::array{x, y}); }

double FractalNoise::At(double x, double y, double z, double w) const { return At(std::array{x, y, z, w}); }

double FractalNoise::At(std::span<const double> point) const {
    Octave octave{static_cast<std::uint64_t>(seed), static_cast<int>(point.size())};
    // A product needs 1 to start from. The other kinds start there too, so their results sit 1
    // higher, and no octaves at all give 1.
    double total = 1, fineness = 1;
    for (int number = 0; number < octaves; ++number, fineness *= lacunarity) {
        octave.seed = Scrambled(octave.seed);
        // Each octave is shifted, or all of them would be 0 together at the lattice's points.
        Point place{};
        for (int axis = 0; axis < octave.dimensions; ++axis)
            place[axis] = point[axis] * frequency * fineness + Share(octave.seed, axis);
        const double noise = basis == BasisType::Simplex ? octave.OnSimplex(place)
                                                         : octave.OnLattice(place, basis, interpolation);
        total = WithOctave(fractal, total, noise, 1 / fineness);
    }
    return total;
}

}  // namespace vantoro
