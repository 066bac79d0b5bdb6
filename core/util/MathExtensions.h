/*
 * Small constexpr helpers for scalars, matrix positions and grids stored row by row.
 */
#pragma once

#include "engine/math/Mat4.h"

namespace vantoro {

namespace MathExtensions {
/// Not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    // Remap(5, 0, 10, 100, 200) goes half the way and gives 150. from1 and to1 must differ, since
    // their difference is the divisor.
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}
constexpr float Max(float a, float b, float c) { return Vec3{a, b, c}.Largest(); }
constexpr float Min(float a, float b, float c) { return -Max(-a, -b, -c); }
}  // namespace MathExtensions

namespace MathUtility {
constexpr Vec3 GetPosition(const Mat4& matrix) { return matrix.Position(); }
}  // namespace MathUtility

namespace OneToTwoDimensionalArrayUtility {
// With width 4, index 6 is x 2 and y 1, and 2 + 1 * 4 leads back to 6.
constexpr int IndexToXCoord(int index, int width) { return index % width; }
constexpr int IndexToYCoord(int index, int width) { return index / width; }
constexpr int XYToIndex(int x, int y, int width) { return x + y * width; }
}  // namespace OneToTwoDimensionalArrayUtility

}  // namespace vantoro
