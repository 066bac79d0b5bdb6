/*
 * Reads a score file and writes its sections out as timed notes. ReadFile splits a file into
 * statements and Read acts on each in turn, so a name must be defined above the line that uses it.
 * An include goes through the same Reader and adds to the same definitions. The score's length
 * serves as the clock: a section's notes start from it, and it moves on once they are all written.
 */
#include "bake/sound/score/ScoreReader.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/sound/score/Pattern.h"

namespace vantoro::synth {
namespace {

using Words = std::vector<std::string>;

const std::map<std::string, Wave> kWaves = {
    {"saw", Wave::Saw}, {"pulse", Wave::Pulse}, {"sine", Wave::Sine}, {"silent", Wave::Silent}};

// Pointers to members let a single assignment in Read set whichever field the keyword names;
// AddLayer does the same with the patch settings.
const std::map<std::string, float Score::*> kScoreSettings = {{"tempo", &Score::tempo},
                                                              {"loudness", &Score::loudness},
                                                              {"echoBeats", &Score::echoBeats},
                                                              {"reverbSeconds", &Score::reverbSeconds},
                                                              {"tail", &Score::tail}};

const std::map<std::string, float Patch::*> kPatchSettings = {
    {"voices", &Patch::voices},       {"detune", &Patch::detune},   {"width", &Patch::width},
    {"transpose", &Patch::transpose}, {"duty", &Patch::duty},       {"sub", &Patch::sub},
    {"noise", &Patch::noise},         {"fm", &Patch::fm},           {"fmRatio", &Patch::fmRatio},
    {"fmDecay", &Patch::fmDecay},     {"drop", &Patch::drop},       {"dropTime", &Patch::dropTime},
    {"vibrato", &Patch::vibrato},     {"glide", &Patch::glide},     {"attack", &Patch::attack},
    {"decay", &Patch::decay},         {"sustain", &Patch::sustain}, {"release", &Patch::release},
    {"hold", &Patch::hold},           {"cutoff", &Patch::cutoff},   {"q", &Patch::q},
    {"poles", &Patch::poles},         {"sweep", &Patch::sweep},     {"sweepTime", &Patch::sweepTime},
    {"rise", &Patch::rise},           {"wobble", &Patch::wobble},   {"drive", &Patch::drive},
    {"highpass", &Patch::highpass},   {"level", &Patch::level},     {"pan", &Patch::pan},
    {"pump", &Patch::pump},           {"echo", &Patch::echo},       {"reverb", &Patch::reverb},
};

// The result refers into `known`, so the map has to outlive it.
template <class T>
const T& Find(const std::map<std::string, T>& known, const std::string& name, const std::string& kind) {
    if (!known.contains(name)) throw std::runtime_error("unknown " + kind + " \"" + name + '"');
    return known.at(name);
}

// The whole text must be a number: "-1.5" passes, while "3s", "+3" and empty text throw.
float Number(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("\"" + text + "\" is no number");
    return number;
}

// Empty words are dropped, so several spaces in a row count as one.
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty()) words.push_back(word);
    return words;
}

/// What stands before and after the first `separator`; without one, the text and `fallback`.
std::pair<std::string, std::string> Cut(const std::string& text, char separator,
                                        const std::string& fallback = "") {
    // Without a separator `at` is npos, and the first part is then the whole text.
    const auto at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? fallback : text.substr(at + 1)};
}

// `line` is where the statement begins, so a mistake in a continuation line is reported there too.
struct Statement {
    int line;
    std::string text;
};

/// An indented line continues the statement before it.
std::vector<Statement> StatementsOf(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<Statement> statements;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        // Comments go first, so a line with nothing else counts as blank and does not end the
        // statement above it.
        text = text.substr(0, text.find("//"));
        if (text.find_first_not_of(' ') == text.npos) continue;
        // The appended line keeps its indent, which parts its first word from the last one before
        // it.
        if (text.front() == ' ' && !statements.empty())
            statements.back().text += text;
        else
            statements.push_back({line, text});
    }
    return statements;
}

// Holds everything defined so far. Progressions keep copies of their chords, and notes are written
// out at once, so a later redefinition changes only what follows it.
class Reader {
public:
    void ReadFile(const std::string& path) {
        // Each level of includes puts its own place in front, so a mistake in an included file
        // reads like "song:3: drums:7: ...". An included file that cannot be opened is reported at
        // the include's line.
        for (const auto& [line, text] : StatementsOf(path)) try {
                Read(text, path.substr(0, path.rfind('/') + 1));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(path + ":" + std::to_string(line) + ": " + error.what());
            }
    }

    Score score;

private:
    // `steps` counts sixteenths of a bar and `transpose` semitones.
    struct Section {
        int steps = 0;
        std::vector<Chord> progression;
        int transpose = 0;
    };

    void Read(const std::string& text, const std::string& folder);
    void AddLayer(const std::string& name, const Words& settings);
    void AddChord(const std::string& name, const Words& notes);
    void AddSection(const std::string& bars, const Words& words);
    Pattern Chain(const std::string& text) const;
    void WriteOut(const Section& section, const std::string& instrument, const std::string& part);
    // One step is a quarter of a beat: 0.125 seconds at tempo 120. The tempo is read at each call,
    // so a tempo statement affects only the sections after it.
    double StepSeconds() const { return 60.0 / score.tempo / 4; }

    std::map<std::string, Chord> chords;
    // "none" serves sections without harmony. It holds one chord, with root C2 and the single tone
    // C4, so symbols that refer to a chord still have one.
    std::map<std::string, std::vector<Chord>> progressions{{"none", {{36, {60}}}}};
    std::map<std::string, Pattern> patterns;
};

void Reader::Read(const std::string& text, const std::string& folder) {
    const Words words = Split(text, ' ');
    // StatementsOf drops blank lines, so there is at least one word to quote.
    if (words.size() < 2) throw std::runtime_error("expected something after \"" + words[0] + '"');
    const std::string &keyword = words[0], &name = words[1];
    const Words rest(words.begin() + 2, words.end());
    // A pattern takes its text uncut, because spaces and bar lines matter to its parser; the
    // search for the name starts past the keyword, or a pattern called "p" would be found inside
    // "pattern". A repeated progression adds to the earlier one, while a repeated pattern replaces
    // it. Any other keyword is looked up as a score setting, such as "tempo 90".
    if (keyword == "include")
        ReadFile(folder + name);
    else if (keyword == "layer")
        AddLayer(name, rest);
    else if (keyword == "chord")
        AddChord(name, rest);
    else if (keyword == "progression")
        for (const std::string& chord : rest) progressions[name].push_back(Find(chords, chord, "chord"));
    else if (keyword == "pattern")
        patterns[name] = ParsePattern(text.substr(text.find(name, keyword.size()) + name.size()));
    else if (keyword == "section")
        AddSection(name, rest);
    else
        score.*Find(kScoreSettings, keyword, "statement") = Number(name);
}

void Reader::AddLayer(const std::string& name, const Words& settings) {
    Patch patch{.name = name};
    for (const std::string& setting : settings) {
        const auto [key, value] = Cut(setting, '=');
        // A bare word has no value and names the wave, as in "layer bass saw cutoff=400".
        if (value.empty())
            patch.wave = Find(kWaves, key, "wave");
        else
            patch.*Find(kPatchSettings, key, "setting") = Number(value);
    }
    score.patches.push_back(patch);
    // Makes the instrument known to AddSection even before it has notes. A second layer of the
    // same name keeps the existing list, so the layers share their notes.
    score.notes.try_emplace(name);
}

void Reader::AddChord(const std::string& name, const Words& notes) {
    if (notes.size() < 2) throw std::runtime_error("a chord needs a root and at least one tone");
    // Assigning a fresh chord clears the tones of an earlier one with this name.
    Chord& chord = chords[name] = {ParsePitch(notes[0]), {}};
    for (std::size_t i = 1; i < notes.size(); ++i) chord.tones.push_back(ParsePitch(notes[i]));
}

void Reader::AddSection(const std::string& bars, const Words& words) {
    if (words.empty()) throw std::runtime_error("a section needs a progression");
    // "verse+2" plays the progression two semitones up, and "verse+-2" two down.
    const auto [progression, transpose] = Cut(words[0], '+', "0");
    const Section section{static_cast<int>(Number(bars)) * kStepsPerBar,
                          Find(progressions, progression, "progression"),
                          static_cast<int>(Number(transpose))};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto [instrument, part] = Cut(words[i], '=');
        // Called for its exception alone: WriteOut looks the instrument up with [], which would
        // quietly create a misspelt one.
        Find(score.notes, instrument, "instrument");
        WriteOut(section, instrument, part);
    }
    // Moved on only after the last instrument, so that they all start together. A section that
    // names no instruments is a silence of its length.
    score.length += section.steps * StepSeconds();
}

/// "beat*3+fill": patterns one after another.
Pattern Reader::Chain(const std::string& text) const {
    Pattern chain;
    for (const std::string& link : Split(text, '+')) {
        const auto [name, times] = Cut(link, '*', "1");
        const Pattern& pattern = Find(patterns, name, "pattern");
        for (int i = 0; i < Number(times); ++i) chain.insert(chain.end(), pattern.begin(), pattern.end());
    }
    // WriteOut takes step numbers modulo the chain's size, which must therefore not be zero.
    if (chain.empty()) throw std::runtime_error("an instrument needs a pattern");
    return chain;
}

/// `part` is a chain, and after "@" the brightness: "-1", or "-2>0" to move over the section.
void Reader::WriteOut(const Section& section, const std::string& instrument, const std::string& part) {
    const auto [chain, brightness] = Cut(part, '@', "0");
    // A single value is its own end, which makes the slope zero. "-2>0" over four bars climbs 2 /
    // 64 of an octave per step, or 0.25 per second at tempo 120.
    const auto [first, last] = Cut(brightness, '>', brightness);
    const float perStep = (Number(last) - Number(first)) / static_cast<float>(section.steps);
    const Pattern pattern = Chain(chain);
    // A short chain repeats until the section is full, and a long one is cut off.
    const auto stepAt = [&](int i) { return pattern[i % pattern.size()]; };

    std::vector<Note>& notes = score.notes[instrument];
    for (int i = 0; i < section.steps; ++i) {
        // The chord changes with each bar and the progression goes round: with three chords, the
        // fifth bar takes the second.
        const Chord& chord = section.progression[i / kStepsPerBar % section.progression.size()];
        // Counts the ties that follow, up to the section's end and across the chain's repeats. The
        // ties are visited again by the outer loop but have no pitches, so they write nothing.
        int steps = 1;
        while (i + steps < section.steps && stepAt(i + steps).kind == Step::Kind::Tie) ++steps;
        for (const int written : stepAt(i).Pitches(chord)) {
            const auto pitch = static_cast<float>(written + section.transpose);
            const double start = score.length + i * StepSeconds();
            // The margin of a millisecond absorbs rounding in the times. After a longer gap the
            // note counts as its own predecessor, so there is no pitch to slide from.
            const bool joined = !notes.empty() && notes.back().start + notes.back().length > start - 1e-3;
            notes.push_back({.start = start,
                             .length = static_cast<float>(steps * StepSeconds()),
                             .pitch = pitch,
                             .previousPitch = joined ? notes.back().pitch : pitch,
                             .velocity = stepAt(i).velocity,
                             .brightness = Number(first) + perStep * static_cast<float>(i),
                             .brightnessPerSecond = static_cast<float>(perStep / StepSeconds())});
        }
    }
}

}  // namespace

Score ReadScore(const std::string& path) {
    Reader reader;
    reader.ReadFile(path);
    // Written as a negation so that a length that is not a number is refused as well.
    if (!(reader.score.length > 0)) throw std::runtime_error(path + ": no section to play");
    // A member is not moved out by a plain return, which would copy all the notes.
    return std::move(reader.score);
}

}  // namespace vantoro::synth
