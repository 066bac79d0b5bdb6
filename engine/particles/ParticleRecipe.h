#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vec.h"

namespace vantoro {

enum class ParticleForm {
    Puff,    ///< Faces the camera.
    Streak,  ///< Drawn out along its motion, as seen from the emitter.
    Shard,   ///< A tumbling splinter.
};

/// How an emitter's particles are born, fly and look. A Vec2 is a range that each particle draws from.
/// Lengths and speeds grow with the emitter's scale.
struct ParticleRecipe {
    ParticleForm form = ParticleForm::Puff;
    int capacity = 64;        ///< Beyond it, new particles replace the oldest.
    int burst = 0;            ///< Emitted by Play.
    bool continuous = false;  ///< After its burst it plays on, at the emitter's rates.

    Vec3 box;        ///< The size of the box that they are born in.
    float lead = 0;  ///< The box lies this many seconds ahead of the moving emitter.
    Vec2 life{1, 1};
    Vec2 speed;         ///< Away from the emitter.
    Vec3 push;          ///< Added to that, in the emitter's axes.
    float drag = 0;     ///< Slows those two, each second.
    float carried = 0;  ///< The share of the emitter's velocity that they keep for life.
    Vec3 fall;          ///< An acceleration, in world axes.

    Vec2 size{1, 1};  ///< Across.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    float spin = 0;           ///< At most, in degrees a second.
    float streakSeconds = 0;  ///< How much of its path a streak covers.
    /// Distances from the camera at which they are unseen, and whole. Near ones would fill the screen.
    Vec2 nearFade{0.5f, 2};
};

}  // namespace vantoro
