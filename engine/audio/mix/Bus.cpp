/*
 * Filters a bus's block, scales it and adds it to another block, gliding towards the wanted values
 * to avoid clicks. PourInto does one block per call and empties it, so everything that feeds this
 * bus must have been added before.
 */
#include "engine/audio/mix/Bus.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/math/Scalar.h"

namespace vantoro {
namespace {

constexpr float kBlockSeconds = static_cast<float>(kBlockFrames) / Audio::kFrequency;
// Shares of the remaining gap closed per block. A block of about 1.5 ms closes some 0.15 of a gain
// gap.
constexpr float kGainGlide = kBlockSeconds / 0.01f, kCutoffGlide = kBlockSeconds / 0.08f;
// The tangent in Filter shoots up at half the sample rate, so the cut-off stays just below it.
constexpr float kLowestCutoff = 10, kHighestCutoff = 0.49f * Audio::kFrequency;
constexpr float kDamping = 1.41421356f;  // The flattest pass band.
constexpr float kNegligible = 1e-12f;

}  // namespace

void Bus::PourInto(Block& destination) {
    if (!started) gain = wantedGain;
    Filter();
    // Filter also reads this flag, to take the first cut-off without a glide, so it is set
    // afterwards.
    started = true;
    const float step = (wantedGain - gain) * kGainGlide / kBlockFrames;
    for (int i = 0; i < kBlockFrames; ++i) {
        gain += step;
        destination[i].left += block[i].left * gain;
        destination[i].right += block[i].right * gain;
    }
    // The glide nears zero without reaching it, so tiny gains are cut off before they become slow
    // denormals.
    if (gain < kNegligible) gain = 0;
    block = {};
}

void Bus::Filter() {
    const float target = std::fmin(std::fmax(wantedCutoff.load(), kLowestCutoff), kHighestCutoff);
    // Gliding in octaves sounds even from end to end.
    cutoff = started ? cutoff * std::pow(target / cutoff, kCutoffGlide) : target;
    const float warp = std::tan(kPi * cutoff / Audio::kFrequency), scale = 1 / (1 + warp * (warp + kDamping));
    for (StereoFrame& frame : block)
        frame = {left.Step(frame.left, warp, scale), right.Step(frame.right, warp, scale)};
    left.FlushDenormals();
    right.FlushDenormals();
}

/// A trapezoidal state-variable filter, which stays stable and quiet while its cut-off moves.
float Bus::FilterState::Step(float input, float warp, float scale) {
    const float bandPass = (band + warp * (input - low)) * scale, lowPass = low + warp * bandPass;
    // The states are carried over as twice the output less the old state. A constant input settles
    // with `band` at 0 and `low` at the input, so it passes unchanged.
    band = 2 * bandPass - band;
    low = 2 * lowPass - low;
    return lowPass;
}

void Bus::FilterState::FlushDenormals() {
    if (std::abs(band) + std::abs(low) < kNegligible) band = low = 0;
}

}  // namespace vantoro
