#pragma once

#include "bake/sound/synth/Signal.h"

namespace vantoro::synth {

/// Phases are in turns. The jumps of the saw and the pulse are rounded off over two samples, which keeps
/// their overtones from folding back into the audible range.
struct Oscillator {
    float phase = 0, step = 0;

    static float Sine(float turns) {
        // A parabola and one correction: within 0.1 % of the sine, and far cheaper.
        const float x = 2 * (turns - static_cast<float>(static_cast<int>(turns + 64.5f) - 64));
        const float parabola = 4 * x * (1 - std::abs(x));
        return parabola + 0.225f * parabola * (std::abs(parabola) - 1);
    }

    float Saw(float offset = 0) const {
        const float at = phase + offset >= 1 ? phase + offset - 1 : phase + offset;
        float rounding = 0;
        if (at < step) rounding = Square(1 - at / step);
        if (at > 1 - step) rounding = -Square(1 + (at - 1) / step);
        return 2 * at - 1 + rounding;
    }
    float Pulse(float duty) const { return Saw() - Saw(duty); }

    void Advance() {
        phase += step;
        if (phase >= 1) phase -= 1;
    }

private:
    static float Square(float x) { return x * x; }
};

}  // namespace vantoro::synth
