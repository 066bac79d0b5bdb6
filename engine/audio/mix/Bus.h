#pragma once

#include <atomic>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/mix/Block.h"

namespace vantoro {

/// The audio thread's side of a mixer group: a gain and a two-pole low-pass that glide to what is wanted.
class Bus {
public:
    // Written by the game.
    std::atomic<float> wantedGain = 1, wantedCutoff = AudioMixer::kOpenCutoff;
    /// Always an earlier bus; negative while this one is unused.
    std::atomic<int> parent = -1;

    /// Voices and later buses add to this.
    Block block;
    /// Filters and scales the block, adds it to `destination` and clears it.
    void PourInto(Block& destination);

private:
    struct FilterState {
        float band = 0, low = 0;
        float Step(float input, float warp, float scale);
        void FlushDenormals();
    };

    void Filter();

    float gain = 0, cutoff = 0;
    bool started = false;
    FilterState left, right;
};

}  // namespace vantoro
