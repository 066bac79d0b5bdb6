/*
 * Scales the held-back block by a gain that falls within one block and creeps back towards 1 over
 * many.
 */
#include "engine/audio/mix/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantoro {
namespace {

constexpr float kRecoveryPerBlock = 0.008f;  // A time constant of about 0.2 s.

float AllowedGain(const Block& block) {
    // Starting at the ceiling keeps the result at 1 or less; a peak of 1.9 gives 0.5.
    float peak = Limiter::kCeiling;
    for (const StereoFrame& frame : block)
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return Limiter::kCeiling / peak;
}

}  // namespace

Block Limiter::Process(const Block& next) {
    const float nextAllows = AllowedGain(next);
    // Bounded by both blocks, the ramp starts and ends low enough for the one going out.
    const float endGain = std::min({gain + (1 - gain) * kRecoveryPerBlock, delayedAllows, nextAllows});
    Block limited = std::exchange(delayed, next);
    for (int i = 0; i < kBlockFrames; ++i) {
        const float now = gain + (endGain - gain) * static_cast<float>(i + 1) / kBlockFrames;
        limited[i] = {limited[i].left * now, limited[i].right * now};
    }
    gain = endGain;
    delayedAllows = nextAllows;
    return limited;
}

}  // namespace vantoro
