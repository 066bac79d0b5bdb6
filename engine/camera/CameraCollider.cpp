/*
 * Casts a sphere from the subject towards the camera and shortens the shot by the part beyond the
 * hit, smoothed across calls through pulledIn.
 */
#include "engine/camera/CameraCollider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace vantoro {

float CameraCollider::ClearDistance(const Shot& shot, float seconds) {
    float wanted = 0;
    if (IsLive()) {
        const Ray towardsCamera{shot.subject, shot.towardsSubject * -kForward};
        if (const auto hit = Physics::SphereCast(towardsCamera, radius, shot.distance, {layers}))
            wanted = shot.distance - hit->distance;
    }
    pulledIn = SmoothDamp(pulledIn, wanted, pullSpeed, smoothTime, seconds);
    // With distance 10, pulledIn 8 and leastDistance 3 the result is 3; a shot only 2 long stays
    // at 2.
    return std::max(shot.distance - pulledIn, std::min(shot.distance, leastDistance));
}

}  // namespace vantoro
