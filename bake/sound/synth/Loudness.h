#pragma once

#include "bake/sound/synth/Signal.h"

namespace vantoro::synth {

/// How loud it seems while it sounds, close to LUFS: weighted for the ear, and ignoring its quiet stretches.
float Loudness(const Signal& signal);
/// Silence stays silent.
void SetLoudness(Signal& signal, float loudness);

}  // namespace vantoro::synth
