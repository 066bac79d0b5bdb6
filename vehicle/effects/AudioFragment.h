#pragma once

#include <memory>

#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

namespace vantoro {

class AudioClip;

/// One loop of the engine's sound.
struct AudioFragment {
    std::shared_ptr<AudioClip> audioClip;
    Vec2 positionRange;             ///< The window of the engine value that it covers.
    Curve pitchRange, volumeRange;  ///< Over that window, from 0 to 1.
};

}  // namespace vantoro
