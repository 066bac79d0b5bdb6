/*
 * Effects that rewrite a whole signal in place. Echo and Reverb leave only the effect's own sound,
 * so a caller who also wants the dry signal must keep a copy. Both are built from Delay, Reverb by
 * way of Room, while Limit and FadeOut only scale the frames.
 */
#include "bake/sound/synth/Effects.h"

#include <array>

#include "bake/sound/synth/Filter.h"
#include "bake/sound/synth/Loudness.h"

namespace vantoro::synth {
namespace {

// A ring buffer. Output is the frame fed a full line ago and has to be read before Feed, which
// overwrites it and steps on.
class Delay {
public:
    explicit Delay(std::size_t frames) : line(std::max<std::size_t>(frames, 1)) {}

    Frame Output() const { return line[place]; }
    void Feed(Frame input) {
        line[place] = input;
        if (++place == line.size()) place = 0;
    }
    /// Smears a sound in time without colouring it.
    Frame AllPass(Frame input) {
        constexpr float kSmear = 0.62f;
        const Frame delayed = Output(), fed = input + delayed * kSmear;
        Feed(fed);
        return delayed - fed * kSmear;
    }

private:
    Signal line;
    std::size_t place = 0;
};

/// Eight delays of unrelated lengths, each feeding all the others.
class Room {
public:
    explicit Room(float seconds) {
        // Each pass loses its share of 60 decibels, so all the walls die away at one rate: a delay
        // of 0.1 seconds in a room of 2.5 loses 2.4 a pass.
        for (const int frames : {1433, 1741, 2099, 2503, 2917, 3371, 3833, 4409})
            walls.push_back({Delay(frames), GainOf(-60 * static_cast<float>(frames) / kRate / seconds)});
    }

    Frame Answer(Frame input) {
        Frame sum, heard;
        for (Wall& wall : walls) {
            // Moves only part of the way to the new value, which dulls the sound a little more on
            // each pass.
            wall.dulled += (wall.delay.Output() * wall.loss - wall.dulled) * kBrightness;
            sum += wall.dulled;
            heard = wall.dulled - heard;
        }
        // A reflection that keeps all the energy; turning the sides a quarter makes the two ears differ.
        const Frame shared = sum * (2.f / static_cast<float>(walls.size()));
        // A second loop, because `shared` needs the sum over all the walls.
        for (Wall& wall : walls) {
            const Frame back = wall.dulled - shared;
            wall.delay.Feed(Frame{back.right, -back.left} + input);
        }
        return heard;
    }

private:
    static constexpr float kBrightness = 0.62f;
    struct Wall {
        Delay delay;
        float loss;
        Frame dulled;
    };
    std::vector<Wall> walls;
};

}  // namespace

void Echo(Signal& signal, float seconds) {
    constexpr float kFeedback = 0.5f;
    Delay delay(FramesIn(seconds));
    Filter dull(3800), thin(260);
    for (Frame& frame : signal) {
        const Frame repeat = thin.HighPass(dull.LowPass(delay.Output()));
        // The input enters on the left only, and the repeats then swap sides: right at 0.75, left
        // again at 0.375 of the first, before filtering.
        delay.Feed({(frame.left + frame.right) * 0.6f + repeat.right * kFeedback,
                    repeat.left * (1 + kFeedback) / 2});
        frame = repeat;
    }
}

void Reverb(Signal& signal, float seconds) {
    // Measured now, since the loop overwrites the signal.
    const float loudness = Loudness(signal);
    Room room(seconds);
    std::array diffusers{Delay(149), Delay(233), Delay(379), Delay(587)};
    Filter thin(220);
    for (Frame& frame : signal) {
        Frame input = thin.HighPass(frame);
        for (Delay& diffuser : diffusers) input = diffuser.AllPass(input);
        frame = room.Answer(input);
    }
    SetLoudness(signal, loudness);
}

void Limit(Signal& signal, float ceiling) {
    constexpr float kAttackPerFrame = 1 / (0.004f * kRate), kReleaseShare = 1 / (0.06f * kRate);
    std::vector<float> allowed(signal.size());
    float gain = 1;
    // Runs backwards so that the gain comes down ahead of a peak. With a ceiling of 0.5, a peak of
    // 1 needs a gain of 0.5, and the ramp starts 2 milliseconds before it.
    for (std::size_t i = signal.size(); i-- > 0;) {
        const float peak = std::max({ceiling, std::abs(signal[i].left), std::abs(signal[i].right)});
        allowed[i] = gain = std::min(gain + kAttackPerFrame, ceiling / peak);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Recovers gradually towards 1, but never above what the first pass allows.
        gain = std::min(gain + (1 - gain) * kReleaseShare, allowed[i]);
        signal[i] = signal[i] * gain;
    }
}

void FadeOut(Signal& signal, float seconds) {
    const std::size_t frames = std::min(FramesIn(seconds), signal.size());
    // Counts back from the end, so the last frame is silent: four frames get 0.75, 0.5, 0.25 and
    // 0.
    for (std::size_t i = 0; i < frames; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / static_cast<float>(frames));
    }
}

}  // namespace vantoro::synth
