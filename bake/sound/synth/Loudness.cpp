/*
 * Splits the signal into windows, weights each for the ear, and averages in linear power those
 * that pass two gates; the setter scales the signal by the difference in decibels.
 */
#include "bake/sound/synth/Loudness.h"

#include "bake/sound/synth/Filter.h"

namespace vantoro::synth {
namespace {

constexpr std::size_t kWindowFrames = kRate * 4 / 10;
constexpr double kSilentPower = 1e-10;
constexpr float kSilent = -100;

/// The ear hears little below 40 Hz, and about 4 dB more above 1.5 kHz.
std::vector<double> WeightedPowers(const Signal& signal) {
    // The extra window takes the remainder, and gives an empty signal one silent window to
    // average.
    std::vector<double> powers(signal.size() / kWindowFrames + 1);
    Filter rumble(38, 0.5f), presence(1682);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const Frame heard = rumble.HighPass(signal[i]);
        const Filter::Outputs split = presence.Step(heard);
        // The bracket is the high-pass output. It gains 1.585, which is 4 dB, and the band gains
        // half as many decibels.
        const Frame weighted =
            split.low + split.band * 1.78f + (heard - split.low - split.band * 1.414f) * 1.585f;
        const Frame power = weighted * weighted;
        powers[i / kWindowFrames] += (power.left + power.right) * (1.0 / kWindowFrames);
    }
    return powers;
}

double MeanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0, count = 0;
    for (const double power : powers) {
        if (power <= gate) continue;
        sum += power;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

float Loudness(const Signal& signal) {
    const std::vector<double> powers = WeightedPowers(signal);
    const double sounding = MeanAbove(powers, kSilentPower);
    if (sounding == 0) return kSilent;
    // The second gate lies 10 dB below the first mean. The loudest window always passes it, so the
    // logarithm gets a positive number.
    return static_cast<float>(10 * std::log10(MeanAbove(powers, sounding / 10)) - 0.691);
}

void SetLoudness(Signal& signal, float loudness) {
    const float now = Loudness(signal);
    const float gain = now > kSilent ? GainOf(loudness - now) : 0;
    for (Frame& frame : signal) frame = frame * gain;
}

}  // namespace vantoro::synth
