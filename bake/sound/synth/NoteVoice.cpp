/*
 * Plays one note by adding its frames to a signal. The constructor fixes the detuned voices; AddTo
 * then walks the note in short blocks, and for each one Tune sets pitch, duty and cutoff before
 * Oscillate and Shape make the frames. Oscillators and filters carry their state from frame to
 * frame, so one voice object serves one pass over one note.
 */
#include "bake/sound/synth/NoteVoice.h"

namespace vantoro::synth {
namespace {

constexpr std::size_t kControlFrames = 24;  // Envelopes and tuning are worked out this often.
constexpr float kVibratoHertz = 5.4f, kVibratoDelay = 0.18f, kVibratoOnset = 0.35f;
constexpr float kWobbleHertz = 0.11f;
constexpr float kDutyDriftHertz = 0.6f, kDutyDrift = 0.08f;
// In turns per sample. It stays below half the sample rate, and below 0.5 the two rounded zones of
// the saw cannot overlap.
constexpr float kHighestStep = 0.45f;

// The cap stops the result at about 1e-7, and a time constant of 0 counts as fully decayed once
// time is above 0.
float Decay(float time, float timeConstant) { return std::exp(-std::min(time / timeConstant, 16.f)); }

float Saturated(float x) { return x / std::sqrt(1 + x * x); }

}  // namespace

// A patch with a hold ignores the note's length.
NoteVoice::NoteVoice(const Patch& patch, const Note& note, Noise& noise)
    : patch(patch), note(note), noise(noise), gate(patch.hold > 0 ? patch.hold : note.length) {
    const int count = patch.wave == Wave::Silent ? 0 : static_cast<int>(patch.voices);
    for (int i = 0; i < count; ++i) {
        const float place = count == 1 ? 0 : 2.f * i / (count - 1) - 1;
        // Uneven steps, or the voices would all beat in time with each other.
        const float cents = patch.detune * (place + 0.15f * noise.Next());
        // A lone voice starts at phase 0, so its onset is the same for each note. Several start at
        // random phases, and 1 / sqrt(count) keeps their summed power about level: four voices
        // play at half gain each.
        unison.push_back({{.phase = count == 1 ? 0 : noise.Phase()},
                          std::exp2(cents / 1200),
                          Panned(place * patch.width) * (1 / std::sqrt(static_cast<float>(count)))});
    }
}

void NoteVoice::AddTo(Signal& signal) {
    const std::size_t first = FramesIn(note.start);
    const std::size_t end = std::min(signal.size(), first + FramesIn(gate + patch.release));
    float gain = 0;
    for (std::size_t block = first; block < end; block += kControlFrames) {
        // The time of the block's end. The gain ramps there from where the last block left it,
        // starting at 0, so the envelope has no steps that would click.
        const float time = static_cast<float>(block - first + kControlFrames) / kRate;
        Tune(time);
        const float slope = (Envelope(time) * note.velocity - gain) / kControlFrames;
        for (std::size_t i = block; i < std::min(block + kControlFrames, end); ++i)
            signal[i] += Shape(Oscillate()) * (gain += slope);
    }
}

float NoteVoice::Envelope(float time) const {
    // Time stops at the gate, so the release falls from whatever level was reached, even in
    // mid-attack.
    const float held = std::min(time, gate);
    const float level = held < patch.attack
                            ? held / patch.attack
                            : patch.sustain + (1 - patch.sustain) * Decay(held - patch.attack, patch.decay);
    const float left = std::max(1 - (time - held) / patch.release, 0.f);
    return level * left * left;
}

float NoteVoice::Pitch(float time) const {
    // A third of the glide as time constant leaves 5 % of the interval when the glide is over:
    // from 60 to 67 it starts 7 semitones low and ends 0.35 low.
    const float slide =
        patch.glide > 0 ? (note.previousPitch - note.pitch) * Decay(time, patch.glide / 3) : 0;
    const float onset = std::clamp((time - kVibratoDelay) / kVibratoOnset, 0.f, 1.f);
    const float vibrato = patch.vibrato * onset * Oscillator::Sine(time * kVibratoHertz);
    return note.pitch + patch.transpose + slide + vibrato + patch.drop * Decay(time, patch.dropTime);
}

float NoteVoice::Cutoff(float time) const {
    const float held = std::min(time, gate);
    // Runs on the score's time, so the slow movement carries on across notes instead of restarting
    // with each.
    const float wobble =
        patch.wobble * Oscillator::Sine((static_cast<float>(note.start) + time) * kWobbleHertz);
    // The terms add up in octaves: a sweep of 2 opens at nearly four times the cutoff.
    return patch.cutoff * std::exp2(patch.sweep * Decay(time, patch.sweepTime) + patch.rise * held / gate +
                                    wobble + note.brightness + note.brightnessPerSecond * held);
}

void NoteVoice::Tune(float time) {
    const float step = HertzOf(Pitch(time)) / kRate;
    for (Unison& voice : unison) voice.oscillator.step = std::min(step * voice.ratio, kHighestStep);
    sub.step = step / 2;
    modulator.step = std::min(step * patch.fmRatio, kHighestStep);
    if (patch.fm > 0) modulationDepth = patch.fm * Decay(time, patch.fmDecay);
    duty =
        patch.duty + kDutyDrift * Oscillator::Sine((static_cast<float>(note.start) + time) * kDutyDriftHertz);
    const float cutoff = Cutoff(time);
    filter.Tune(cutoff, patch.q);
    if (patch.poles > 2) secondFilter.Tune(cutoff);
}

float NoteVoice::Waveform(const Oscillator& oscillator, float modulation) const {
    if (patch.wave == Wave::Saw) return oscillator.Saw();
    if (patch.wave == Wave::Pulse) return oscillator.Pulse(duty);
    return Oscillator::Sine(oscillator.phase + modulation);
}

Frame NoteVoice::Oscillate() {
    const float modulation = patch.fm > 0 ? modulationDepth * Oscillator::Sine(modulator.phase) : 0;
    const float low = patch.sub > 0 ? patch.sub * Oscillator::Sine(sub.phase) : 0;
    modulator.Advance();
    sub.Advance();
    Frame sum{low, low};
    for (Unison& voice : unison) {
        sum += voice.gain * Waveform(voice.oscillator, modulation);
        voice.oscillator.Advance();
    }
    if (patch.noise <= 0) return sum;
    // Middle and side: at width 0 both channels get the same noise.
    const float middle = noise.Next(), side = noise.Next() * patch.width;
    return sum + Frame{middle + side, middle - side} * patch.noise;
}

Frame NoteVoice::Shape(Frame raw) {
    Frame filtered = filter.LowPass(raw);
    // Saturation adds overtones above the cutoff; with more than two poles the second filter
    // softens them again.
    if (patch.drive > 0)
        filtered = {Saturated(filtered.left * patch.drive), Saturated(filtered.right * patch.drive)};
    return patch.poles > 2 ? secondFilter.LowPass(filtered) : filtered;
}

}  // namespace vantoro::synth
