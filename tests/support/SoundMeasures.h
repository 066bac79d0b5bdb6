#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

// Test tones, and measures of stereo samples at the mix's frequency.
namespace vantoro {

/// A cosine, so that it starts at its peak.
inline std::shared_ptr<AudioClip> Tone(double hertz, double amplitude = 0.5, double seconds = 1,
                                       int frequency = Audio::kFrequency) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * frequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::cos(2 * std::numbers::pi * hertz * i / frequency));
    return AudioClip::FromSamples(std::move(samples), 1, frequency);
}

/// The amplitude of one frequency in one channel.
inline float AmplitudeAt(std::span<const float> stereo, double hertz, int channel = 0) {
    const std::size_t frames = stereo.size() / 2;
    std::complex<double> sum;
    for (std::size_t i = 0; i < frames; ++i) {
        const double taper = 1 - std::cos(2 * std::numbers::pi * i / frames);
        sum += std::polar(taper, 2 * std::numbers::pi * hertz * i / Audio::kFrequency) *
               double{stereo[2 * i + channel]};
    }
    return static_cast<float>(2 * std::abs(sum) / frames);
}

inline float Peak(std::span<const float> stereo) {
    float peak = 0;
    for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline float RmsDecibels(std::span<const float> stereo) {
    double sum = 1e-20;
    for (const float sample : stereo) sum += sample * sample;
    return static_cast<float>(10 * std::log10(sum / stereo.size()));
}

/// The largest step from one frame to the next: a click makes a big one.
inline float LargestStep(std::span<const float> stereo) {
    float step = 0;
    for (std::size_t i = 2; i < stereo.size(); ++i)
        step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
    return step;
}

}  // namespace vantoro
