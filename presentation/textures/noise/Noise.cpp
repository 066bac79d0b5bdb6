/*
 * Gives value and Perlin noise in one to three dimensions from a fixed table, so there is no seed
 * and a point always has the same height. All six functions scale the point and hand it to Blend,
 * which recurses over the axes, hashing the cell as it goes, and asks a Corner function for the
 * height at the end. Sum layers any of them into octaves.
 */
#include "presentation/textures/noise/Noise.h"

namespace vantoro::Noise {
namespace {

// Must be a power of two less one, as `&` with it wraps an index, negative ones included: -1
// becomes 255.
constexpr int hashMask = 255;
// The customary permutation for Perlin noise. Indices wrap round it.
constexpr unsigned char hash[hashMask + 1] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

constexpr float sqr2 = 1.4142135f, kDiagonal = 1 / sqr2;
// Each mask is the length of its gradient table less one.
constexpr int gradientsMask1D = 1, gradientsMask2D = 7, gradientsMask3D = 15;
constexpr float gradients1D[] = {1, -1};
constexpr Vec2 gradients2D[] = {{1, 0},
                                {-1, 0},
                                {0, 1},
                                {0, -1},
                                {kDiagonal, kDiagonal},
                                {-kDiagonal, kDiagonal},
                                {kDiagonal, -kDiagonal},
                                {-kDiagonal, -kDiagonal}};
// Twelve directions, the last four repeating earlier ones to fill 16 places, so that a mask can
// pick one.
constexpr Vec3 gradients3D[] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1},
                                {1, 1, 0},  {-1, 1, 0},  {0, -1, 1}, {0, -1, -1}};

/// What a corner of the cell adds, from its hash and the point's offset from it.
using Corner = float (*)(int hashed, Vec3 offset);

float Height(int hashed, Vec3) { return hashed / 255.f; }
float Slope1D(int hashed, Vec3 offset) { return gradients1D[hashed & gradientsMask1D] * offset.x; }
float Slope2D(int hashed, Vec3 offset) {
    return Dot(gradients2D[hashed & gradientsMask2D], {offset.x, offset.y});
}
float Slope3D(int hashed, Vec3 offset) { return Dot(gradients3D[hashed & gradientsMask3D], offset); }

/// Blends the cell's two sides along `axis`, each of them a blend over the remaining axes.
float Blend(Corner corner, int dimensions, Vec3 point, int axis = 0, int hashed = 0) {
    // By now each axis in use holds its offset from the corner instead of the point's coordinate.
    if (axis == dimensions) return corner(hashed, point);
    const float floor = std::floor(point[axis]), t = point[axis] - floor;
    // The remainder is taken before the conversion, so a far-off coordinate does not overflow the
    // int.
    const int cell = RoundToInt(std::fmod(floor, hashMask + 1.f));
    const auto side = [&](int step) {
        // At 2.3 the cell is 2 and the offsets are 0.3 and -0.7. Both are set from `t`, so it does
        // not matter which side is blended first.
        point[axis] = t - step;
        // The hash so far shifts the lookup for the next axis, so the final one depends on every
        // coordinate.
        return Blend(corner, dimensions, point, axis + 1, hash[(hashed + cell + step) & hashMask]);
    };
    return Lerp(side(0), side(1), Smooth(t));
}

}  // namespace

float Value1D(Vec3 point, float frequency) { return Blend(Height, 1, point * frequency); }
float Value2D(Vec3 point, float frequency) { return Blend(Height, 2, point * frequency); }
float Value3D(Vec3 point, float frequency) { return Blend(Height, 3, point * frequency); }
// Opposite slopes that meet halfway reach only 0.5, so doubling fills the range.
float Perlin1D(Vec3 point, float frequency) { return Blend(Slope1D, 1, point * frequency) * 2; }
// A cell's centre is 0.7071 from its corners, the most that unit gradients reach there; the factor
// brings that to 1.
float Perlin2D(Vec3 point, float frequency) { return Blend(Slope2D, 2, point * frequency) * sqr2; }
// Needs no factor: at the centre, (1, 1, 0) with offsets of 0.5 already gives 1.
float Perlin3D(Vec3 point, float frequency) { return Blend(Slope3D, 3, point * frequency); }

float Sum(NoiseMethod method, Vec3 point, float frequency, int octaves, float lacunarity, float persistence) {
    // The first octave is outside the loop, so a count below 1 acts as 1.
    float sum = method(point, frequency), amplitude = 1, range = 1;
    for (int octave = 1; octave < octaves; ++octave) {
        frequency *= lacunarity;
        amplitude *= persistence;
        range += amplitude;
        sum += method(point, frequency) * amplitude;
    }
    // Brings the sum back to the range of one octave: three at persistence 0.5 are divided by
    // 1.75.
    return sum / range;
}

}  // namespace vantoro::Noise
