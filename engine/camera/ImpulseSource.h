#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

/// A jolt that dies away.
struct Shake {
    float duration = 0.7f;  ///< Seconds.
    float frequency = 13;   ///< Swings a second.
    float distance = 0.35f;
    float degrees = 1.6f;
};

class ImpulseSource : public Component {
public:
    Shake shake;

    /// Shakes the camera.
    void Fire() const;
};

}  // namespace vantoro
