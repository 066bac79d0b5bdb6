#include "bake/sound/Loops.h"

#include <map>
#include <stdexcept>

#include "bake/sound/synth/Filter.h"
#include "bake/sound/synth/Loudness.h"

namespace vantoro::synth {
namespace {

constexpr int kSeconds = 4;
constexpr std::size_t kFrames = kSeconds * kRate;

struct EngineVoice {
    float hertz;       ///< assets/audio/vehicle-sounds.json works its pitches out from this.
    float brightness;  ///< Overtones fall away above this frequency.
    float airLevel;    ///< Decibels against the tone.
};
const std::map<std::string, EngineVoice> kEngines = {
    {"engine-1", {64, 330, -13}},
    {"engine-2", {82, 470, -10}},
    {"engine-3", {106.5f, 640, -7}},
    {"engine-4", {136, 820, -4}},
};
constexpr float kEngineLoudness = -23, kScreechLoudness = -21;

/// A sine at the nearest frequency that fits the loop. `phase` is in turns.
float Cycle(float hertz, std::size_t frame, float phase) {
    const auto turns = static_cast<std::size_t>(std::lround(hertz * kSeconds));
    return std::sin(kTurn * (static_cast<float>(turns * frame % kFrames) / kFrames + phase));
}

void AddPartial(Signal& signal, float hertz, Frame gain, float phase) {
    for (std::size_t i = 0; i < kFrames; ++i) signal[i] += gain * Cycle(hertz, i, phase);
}

/// The filter goes round twice, so that it starts the loop in the state it ends it in.
Signal NoiseBand(float hertz, float q, Noise& noise) {
    Signal white(kFrames), band(kFrames);
    for (Frame& frame : white) frame = {noise.Next(), noise.Next()};
    Filter filter(hertz, q), dull(2.5f * hertz);
    for (std::size_t i = 0; i < 2 * kFrames; ++i)
        band[i % kFrames] = dull.LowPass(filter.BandPass(white[i % kFrames]));
    return band;
}

void MixIn(Signal& mix, Signal layer, float decibels) {
    SetLoudness(layer, Loudness(mix) + decibels);
    for (std::size_t i = 0; i < kFrames; ++i) mix[i] += layer[i];
}

/// A soft hum with a growl of half orders. Each overtone has a quieter twin on either side, so it shimmers.
Signal Hum(const EngineVoice& engine, Noise& noise) {
    Signal hum(kFrames);
    for (int halves = 1; halves <= 32; ++halves) {
        const float order = static_cast<float>(halves) / 2, hertz = engine.hertz * order;
        const float rollOff = 1 / (1 + std::pow(hertz / engine.brightness, 3.f));
        const float gain = (halves % 2 ? 0.22f : 1) * rollOff / std::pow(order, 0.6f);
        AddPartial(hum, hertz, {gain, gain}, noise.Phase());
        for (const float side : {-1.f, 1.f}) {
            const float apart = 0.3f + order * 0.6f * noise.Phase();
            AddPartial(hum, hertz + side * apart, Panned(side * 0.8f) * (gain * 0.25f), noise.Phase());
        }
    }
    return hum;
}

Signal Engine(const EngineVoice& engine) {
    constexpr float kTurbineOrder = 12;
    Noise noise;
    Signal mix = Hum(engine, noise);
    MixIn(mix, NoiseBand(engine.brightness * 1.2f, 0.7f, noise), engine.airLevel);
    MixIn(mix, NoiseBand(engine.hertz * kTurbineOrder, 30, noise), -17);
    SetLoudness(mix, kEngineLoudness);
    return mix;
}

/// A tone that wavers quickly and unevenly, as rubber does when it grips and slips.
Signal Squeal(float hertz) {
    Signal squeal(kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) {
        const float waver =
            0.9f * Cycle(3.25f, i, 0) + 0.4f * Cycle(11.75f, i, 0.3f) + 0.2f * Cycle(28.5f, i, 0.7f);
        const float tone = Cycle(hertz, i, waver) + 0.3f * Cycle(2 * hertz, i, 2 * waver);
        squeal[i] = Panned(0.4f * Cycle(0.75f, i, 0)) * (tone * (1 + 0.3f * Cycle(17.25f, i, waver)));
    }
    return squeal;
}

Signal Screech() {
    Noise noise;
    Signal mix = NoiseBand(880, 9, noise);
    MixIn(mix, Squeal(880), -3);
    MixIn(mix, NoiseBand(1370, 12, noise), -6);
    MixIn(mix, NoiseBand(1500, 0.8f, noise), -5);
    SetLoudness(mix, kScreechLoudness);
    return mix;
}

}  // namespace

Signal MakeLoop(const std::string& name) {
    if (name == "screech") return Screech();
    if (!kEngines.contains(name)) throw std::runtime_error("unknown loop \"" + name + '"');
    return Engine(kEngines.at(name));
}

}  // namespace vantoro::synth
