#pragma once

#include "bake/sound/synth/Signal.h"

/// Each replaces the signal with what the effect makes of it.
namespace vantoro::synth {

/// Only the repeats, which bounce from side to side and grow duller.
void Echo(Signal& signal, float seconds);
/// Only the room's answer, about as loud as what went in. It falls by 60 dB in `seconds`.
void Reverb(Signal& signal, float seconds);
/// Turns the signal down smoothly around every peak above `ceiling`.
void Limit(Signal& signal, float ceiling);
void FadeOut(Signal& signal, float seconds);

}  // namespace vantoro::synth
