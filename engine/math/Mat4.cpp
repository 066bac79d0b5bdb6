/*
 * Builds transforms and takes them apart, leaving projections and the inverse to glm.
 */
#include "engine/math/Mat4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace vantoro {

Mat4 Mat4::TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    return {{WithW(rotation * kRight * scale.x, 0), WithW(rotation * kUp * scale.y, 0),
             WithW(rotation * kForward * scale.z, 0), WithW(translation, 1)}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    // The bit_cast relies on Mat4 and glm::mat4 both being sixteen floats, column by column. LH_NO
    // is glm's name for +z forward and depth -1 to 1.
    return std::bit_cast<Mat4>(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, near, far));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return std::bit_cast<Mat4>(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Mat4 Mat4::Inverse() const { return std::bit_cast<Mat4>(glm::inverse(std::bit_cast<glm::mat4>(*this))); }

// LookRotation strips the scale that these columns still carry.
Quat Mat4::Rotation() const { return Quat::LookRotation(columns[2].Xyz(), columns[1].Xyz()); }

Vec3 Mat4::Scale() const {
    // Lengths have no sign, so a scale of -2 is read back as 2.
    return {columns[0].Xyz().Length(), columns[1].Xyz().Length(), columns[2].Xyz().Length()};
}

}  // namespace vantoro
