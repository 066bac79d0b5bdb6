#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace vantoro {

/// Beside a root Canvas: scales it so that the reference resolution just fits on the screen.
/// Without one, a canvas unit is a pixel.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{920, 920};

    float PixelsPerUnit(Vec2 screen) const {
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    }
};

}  // namespace vantoro
