#pragma once

#include "engine/camera/Shot.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// While enabled, pulls a virtual camera in front of whatever stands between it and its subject.
class CameraCollider : public Component {
public:
    int layers = ~0;  ///< One bit for each layer that is in the way.
    float radius = 0.3f;
    float leastDistance = 3;
    float smoothTime = 0.2f;  ///< Seconds, moving in and moving back out.

    /// How far from the subject the camera should be now.
    float ClearDistance(const Shot& shot, float seconds);

private:
    float pulledIn = 0, pullSpeed = 0;
};

}  // namespace vantoro
