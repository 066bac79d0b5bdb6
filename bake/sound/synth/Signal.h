#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace vantoro::synth {

inline constexpr int kRate = 44100;
inline constexpr float kTurn = 6.28318531f;

struct Frame {
    float left = 0, right = 0;

    Frame operator+(Frame f) const { return {left + f.left, right + f.right}; }
    Frame operator-(Frame f) const { return {left - f.left, right - f.right}; }
    Frame operator*(Frame f) const { return {left * f.left, right * f.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame& operator+=(Frame f) { return *this = *this + f; }
};
using Signal = std::vector<Frame>;

inline std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }
inline float GainOf(float decibels) { return std::pow(10.f, decibels / 20); }
/// `pitch` counts semitones; 69 is the A of 440 Hz.
inline float HertzOf(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }
/// Even power from -1 (left) to 1 (right).
inline Frame Panned(float pan) { return {std::sqrt(1 - pan), std::sqrt(1 + pan)}; }

/// White noise from -1 to 1, the same in every bake.
class Noise {
public:
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.f;
    }
    /// From 0 to 1.
    float Phase() { return std::abs(Next()); }

private:
    std::uint32_t state = 0x9E3779B9;
};

}  // namespace vantoro::synth
