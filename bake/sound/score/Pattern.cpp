/*
 * Turns pattern text into steps, and steps into pitches. The parsing helpers each remove what they
 * read from the front of the same view, so no index is kept and an error can quote the text that
 * is left. A step keeps only a symbol's meaning; Step::Pitches works out the notes later, against
 * the chord it is given.
 */
#include "bake/sound/score/Pattern.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

namespace vantoro::synth {
namespace {

using Kind = Step::Kind;

const std::map<char, Step> kSymbols = {
    {'.', {Kind::Rest}},          {'-', {Kind::Tie}},
    {'x', {Kind::Pitch, 60}},     {'o', {Kind::Pitch, 60, 0.5f}},
    {'r', {Kind::AboveRoot, 0}},  {'f', {Kind::AboveRoot, 7}},
    {'R', {Kind::AboveRoot, 12}}, {'c', {Kind::WholeChord}},
};

bool TakeIf(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

// The -1 survives when there are no digits or the number overflows, so one test refuses those and
// negative numbers alike.
int TakeNumber(std::string_view& text) {
    int number = -1;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    if (number < 0) throw std::runtime_error("expected a number at \"" + std::string(text) + '"');
    text.remove_prefix(end - text.data());
    return number;
}

// A letter's place in the string is its semitone, with spaces for the black keys. "F#3" gives 5 +
// 1 + 12 * 4 = 54.
int TakePitch(std::string_view& text) {
    const auto semitone = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (semitone == text.npos) throw std::runtime_error("expected a note at \"" + std::string(text) + '"');
    text.remove_prefix(1);
    const int accidental = TakeIf(text, '#') ? 1 : TakeIf(text, 'b') ? -1 : 0;
    return static_cast<int>(semitone) + accidental + 12 * (TakeNumber(text) + 1);
}

Step TakeStep(std::string_view& text) {
    const char symbol = text.front();
    const bool isChordTone = symbol >= '1' && symbol <= '9';
    if (!isChordTone && !kSymbols.contains(symbol)) return {Kind::Pitch, TakePitch(text)};
    text.remove_prefix(1);
    return isChordTone ? Step{Kind::ChordTone, symbol - '1'} : kSymbols.at(symbol);
}

void CheckBarLine(const Pattern& pattern, std::size_t bars) {
    if (pattern.size() != bars * kStepsPerBar)
        throw std::runtime_error("bar " + std::to_string(bars) + " does not hold sixteen steps");
}

}  // namespace

std::vector<int> Step::Pitches(const Chord& chord) const {
    const int count = static_cast<int>(chord.tones.size());
    switch (kind) {
        case Kind::Pitch: return {value};
        case Kind::AboveRoot: return {chord.root + value};
        // Tones past the chord's last wrap round an octave higher: with three tones, '5' has value
        // 4 and gives the second tone plus 12. The chord needs at least one tone.
        case Kind::ChordTone: return {chord.tones[value % count] + 12 * (value / count)};
        case Kind::WholeChord: return chord.tones;
        default: return {};
    }
}

Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    std::size_t bars = 1;
    while (!text.empty()) {
        if (TakeIf(text, ' ')) continue;
        if (TakeIf(text, '|')) {
            CheckBarLine(pattern, bars++);
            continue;
        }
        const Step step = TakeStep(text);
        pattern.push_back(step);
        // The first step starts the sound and the others hold it: "C4:4" is a pitch and three
        // ties, ".:4" is four rests.
        const Step held{step.kind == Kind::Rest ? Kind::Rest : Kind::Tie};
        for (int steps = TakeIf(text, ':') ? TakeNumber(text) : 1; steps > 1; --steps)
            pattern.push_back(held);
    }
    // The last bar has no bar line after it, so it is checked here. Empty text fails, and so does
    // a closing '|', which begins another bar.
    CheckBarLine(pattern, bars);
    return pattern;
}

int ParsePitch(std::string_view text) {
    const int pitch = TakePitch(text);
    if (!text.empty()) throw std::runtime_error("unexpected \"" + std::string(text) + "\" after a note");
    return pitch;
}

}  // namespace vantoro::synth
