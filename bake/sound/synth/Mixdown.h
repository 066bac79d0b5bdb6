#pragma once

#include "bake/sound/score/Score.h"
#include "bake/sound/synth/Signal.h"

namespace vantoro::synth {

/// Plays every layer, mixes them with their effects, and brings the whole to the score's loudness.
Signal MixDown(const Score& score);

}  // namespace vantoro::synth
