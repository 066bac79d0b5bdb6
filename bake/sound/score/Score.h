#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantoro::synth {

enum class Wave { Saw, Pulse, Sine, Silent };

/// One layer of an instrument. Times are seconds, and sends and shares run from 0 to 1.
struct Patch {
    std::string name;
    Wave wave = Wave::Saw;

    // Oscillators.
    float voices = 1;
    float detune = 0;  ///< Cents, for the outermost voices.
    float width = 0.8f;
    float transpose = 0;
    float duty = 0.5f;
    float sub = 0;  ///< A sine an octave down.
    float noise = 0;
    float fm = 0, fmRatio = 1, fmDecay = 0.3f;  ///< A sine wave's phase modulation; `fm` is in turns.

    // Pitch, in semitones.
    float drop = 0, dropTime = 0.03f;
    float vibrato = 0;
    float glide = 0;  ///< The time taken to slide from the note just before.

    // Loudness. `decay` is a time constant; `hold`, when set, replaces the note's own length.
    float attack = 0.002f, decay = 0.3f, sustain = 1, release = 0.05f, hold = 0;

    // The low-pass moves from `cutoff` by octaves: a `sweep` that decays, a `rise` over the note, a slow
    // `wobble`.
    float cutoff = 19000, q = 0.7071f, poles = 2;
    float sweep = 0, sweepTime = 0.1f, rise = 0, wobble = 0;
    float drive = 0;
    float highpass = 20;

    // The mix. `level` is the layer's loudness while it plays, in decibels, whatever the settings above.
    float level = -24, pan = 0, pump = 0, echo = 0, reverb = 0;
};

struct Note {
    double start = 0;
    float length = 0;
    float pitch = 60, previousPitch = 60;
    float velocity = 1;
    float brightness = 0, brightnessPerSecond = 0;  ///< Octaves added to the cut-off.
};

/// A piece with all its sections written out as notes.
struct Score {
    float tempo = 120;
    float loudness = -16;  ///< Of the finished sound, in LUFS.
    float echoBeats = 0.75f, reverbSeconds = 2.5f;
    float tail = 3;  ///< Seconds to ring on after the last bar.
    double length = 0;
    std::vector<Patch> patches;
    std::map<std::string, std::vector<Note>> notes;  ///< By instrument.
};

}  // namespace vantoro::synth
