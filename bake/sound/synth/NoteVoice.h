#pragma once

#include <vector>

#include "bake/sound/score/Score.h"
#include "bake/sound/synth/Filter.h"
#include "bake/sound/synth/Oscillator.h"

namespace vantoro::synth {

/// One note on one patch: oscillators and noise, through a moving low-pass, under an envelope.
class NoteVoice {
public:
    NoteVoice(const Patch& patch, const Note& note, Noise& noise);

    void AddTo(Signal& signal);

private:
    struct Unison {
        Oscillator oscillator;
        float ratio;  // To the note's frequency.
        Frame gain;
    };

    // Times are seconds from the start of the note.
    float Envelope(float time) const;
    float Pitch(float time) const;
    float Cutoff(float time) const;
    void Tune(float time);
    float Waveform(const Oscillator& oscillator, float modulation) const;
    Frame Oscillate();
    Frame Shape(Frame raw);

    const Patch& patch;
    const Note& note;
    Noise& noise;
    float gate;
    std::vector<Unison> unison;
    Oscillator sub, modulator;
    float modulationDepth = 0, duty = 0.5f;
    Filter filter, secondFilter;
};

}  // namespace vantoro::synth
