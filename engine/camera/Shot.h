#pragma once

#include "engine/math/Quat.h"

namespace vantoro {

/// A view of a subject. It is kept as a direction and a distance, so that a blend of two shots swings
/// round the subject and never loses it.
struct Shot {
    Vec3 subject;
    Quat towardsSubject;
    float distance = 0;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    Vec2 subjectOnScreen;    ///< From -1 to 1 across the picture; the centre is 0.

    Vec3 Position() const { return subject - towardsSubject * kForward * distance; }
    Quat Rotation(float aspect) const {
        const Vec2 slope = subjectOnScreen * Vec2{aspect, 1} * std::tan(fieldOfView * kDegToRad / 2);
        return towardsSubject *
               Quat::Euler({std::atan(slope.y) * kRadToDeg, -std::atan(slope.x) * kRadToDeg, 0});
    }
};

inline Shot Lerp(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.subject, to.subject, t), Slerp(from.towardsSubject, to.towardsSubject, t),
            Lerp(from.distance, to.distance, t), Lerp(from.fieldOfView, to.fieldOfView, t),
            Lerp(from.subjectOnScreen, to.subjectOnScreen, t)};
}

}  // namespace vantoro
