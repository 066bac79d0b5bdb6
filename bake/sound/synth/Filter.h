#pragma once

#include <algorithm>

#include "bake/sound/synth/Signal.h"

namespace vantoro::synth {

/// A two-pole stereo state-variable filter. It may be retuned while it runs.
class Filter {
public:
    static constexpr float kFlat = 0.7071f;

    struct Outputs {
        Frame band, low;
    };

    explicit Filter(float hertz = 1000, float q = kFlat) { Tune(hertz, q); }

    void Tune(float hertz, float q = kFlat) {
        warp = std::tan(kTurn / 2 * std::clamp(hertz, 10.f, 19000.f) / kRate);
        damping = 1 / q;
        scale = 1 / (1 + warp * (warp + damping));
    }
    Frame LowPass(Frame input) { return Step(input).low; }
    Frame BandPass(Frame input) { return Step(input).band * damping; }
    Frame HighPass(Frame input) {
        const Outputs outputs = Step(input);
        return input - outputs.band * damping - outputs.low;
    }
    Outputs Step(Frame input) {
        const Frame band = (state.band + (input - state.low) * warp) * scale + kBias;
        const Frame low = state.low + band * warp;
        state = {band * 2 - state.band, low * 2 - state.low};
        return {band, low};
    }

private:
    // Keeps a filter that hears silence out of the slow denormal numbers.
    static constexpr Frame kBias{1e-12f, 1e-12f};

    float warp = 0, damping = 0, scale = 0;
    Outputs state;
};

}  // namespace vantoro::synth
