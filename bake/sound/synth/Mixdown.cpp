/*
 * Renders a score in one pass over its patches. Each layer is played alone, thinned, pumped by the
 * kick and levelled, then added to the dry mix and, in the patch's shares, to the echo and reverb
 * sends. The effects run once on the summed sends, so every layer has to be added before Finish.
 */
#include "bake/sound/synth/Mixdown.h"

#include "bake/sound/synth/Effects.h"
#include "bake/sound/synth/Loudness.h"
#include "bake/sound/synth/NoteVoice.h"

namespace vantoro::synth {
namespace {

constexpr float kCeiling = 0.79f;  // -2 dB: the coding adds a little to the peaks.
constexpr float kEffectsPump = 0.45f;
constexpr float kEchoReverb = 0.3f;

/// 1 at each beat of the instrument called "kick", falling to 0 before the next.
std::vector<float> Ducking(const Score& score, std::size_t frames) {
    std::vector<float> ducking(frames);
    if (!score.notes.contains("kick")) return ducking;
    const auto attack = static_cast<long>(FramesIn(0.006)),
               recovery = static_cast<long>(FramesIn(48 / score.tempo));
    for (const Note& kick : score.notes.at("kick")) {
        for (long offset = -attack; offset < recovery; ++offset) {
            // For a kick at time 0 the negative offsets wrap round to huge indexes, which the test
            // against frames rejects.
            const std::size_t at = FramesIn(kick.start) + offset;
            // Climbs from 0 to 1 over the attack, then falls to 0 over 0.8 of a beat, which is 0.4
            // s at tempo 120.
            const float left =
                1 - static_cast<float>(offset) / static_cast<float>(offset < 0 ? -attack : recovery);
            // Where kicks overlap the larger value counts, so the ducking never adds up.
            if (at < frames)
                ducking[at] = std::max(ducking[at], left * left * (3 - 2 * left) * kick.velocity);
        }
    }
    return ducking;
}

class Desk {
public:
    explicit Desk(const Score& score)
        : score(score),
          dry(FramesIn(score.length + score.tail)),
          echo(dry.size()),
          reverb(dry.size()),
          ducking(Ducking(score, dry.size())) {}

    void AddLayer(const Patch& patch) {
        const std::vector<Note>& notes = score.notes.at(patch.name);
        if (notes.empty()) return;
        layer.assign(dry.size(), {});
        for (const Note& note : notes) NoteVoice(patch, note, noise).AddTo(layer);
        Filter thin(patch.highpass);
        for (std::size_t i = 0; i < layer.size(); ++i)
            layer[i] = thin.HighPass(layer[i]) * (1 - patch.pump * ducking[i]);
        // Loudness is measured after the high-pass and the pump, so the gain makes up for what
        // they took away.
        Send(Panned(patch.pan) * GainOf(patch.level - Loudness(layer)), patch);
    }

    Signal Finish() {
        Echo(echo, score.echoBeats * 60 / score.tempo);
        // The send has to be filled before Reverb replaces it, or the repeats would stay outside
        // the room.
        for (std::size_t i = 0; i < dry.size(); ++i) reverb[i] += echo[i] * kEchoReverb;
        Reverb(reverb, score.reverbSeconds);
        for (std::size_t i = 0; i < dry.size(); ++i)
            dry[i] += (echo[i] + reverb[i]) * (1 - kEffectsPump * ducking[i]);
        // The gain may lift peaks above the ceiling, so the limiter has to follow it.
        SetLoudness(dry, score.loudness);
        Limit(dry, kCeiling);
        FadeOut(dry, score.tail);
        // A member is not moved implicitly. The move empties the desk, so Finish can run just
        // once.
        return std::move(dry);
    }

private:
    void Send(Frame gain, const Patch& patch) {
        for (std::size_t i = 0; i < layer.size(); ++i) {
            const Frame frame = layer[i] * gain;
            dry[i] += frame;
            echo[i] += frame * patch.echo;
            reverb[i] += frame * patch.reverb;
        }
    }

    const Score& score;
    // The constructor sizes the other buffers from dry, so dry has to be declared before them.
    Signal dry, echo, reverb, layer;
    std::vector<float> ducking;
    Noise noise;
};

}  // namespace

Signal MixDown(const Score& score) {
    Desk desk(score);
    for (const Patch& patch : score.patches) desk.AddLayer(patch);
    return desk.Finish();
}

}  // namespace vantoro::synth
