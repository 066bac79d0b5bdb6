#pragma once

#include <string_view>
#include <vector>

namespace vantoro::synth {

inline constexpr int kStepsPerBar = 16;

struct Chord {
    int root = 0;
    std::vector<int> tones;
};

/// One sixteenth of a pattern. docs/sound.md lists the symbols.
struct Step {
    enum class Kind { Rest, Tie, Pitch, AboveRoot, ChordTone, WholeChord };

    Kind kind = Kind::Rest;
    int value = 0;
    float velocity = 1;

    std::vector<int> Pitches(const Chord& chord) const;
};
using Pattern = std::vector<Step>;

/// These throw std::runtime_error on bad text.
Pattern ParsePattern(std::string_view text);
/// "C4" is 60.
int ParsePitch(std::string_view text);

}  // namespace vantoro::synth
