/*
 * Resamples a clip or stream into a block, gliding gain and pitch frame by frame. The game writes
 * its wishes into atomics, which AddTo reads. The state passes the rest back and forth: Start
 * hands the plain fields over by setting Sounding, FinishBlock sets Finished, and Settle then lets
 * go of the clip and frees the voice.
 */
#include "engine/audio/mix/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/mix/ClipStream.h"

namespace vantoro {
namespace {

constexpr float kGlideSeconds = 0.01f;  // The time constant of a change of volume or pitch.
constexpr float kTimeConstantsPerRelease = 5;
constexpr float kInaudible = 1e-4f;

float SharePerFrame(float timeConstant) { return 1 / (timeConstant * Audio::kFrequency); }

}  // namespace

void Voice::Start(std::shared_ptr<AudioClip> sound, std::shared_ptr<ClipStream> source, std::int64_t frame,
                  bool looping, const Controls& controls) {
    clip = std::move(sound);
    stream = std::move(source);
    samples = stream ? nullptr : clip->Samples().data();
    frames = clip->Frames();
    channels = clip->Channels();
    // A stream was given its starting frame when it was made, so the cursor counts from 0 there.
    cursor = stream ? 0 : static_cast<double>(frame);
    stepAtUnitPitch = static_cast<double>(clip->Frequency()) / Audio::kFrequency;
    loop = looping && !stream;  // A stream loops by itself.
    // A sound played from its start keeps its attack; anything that begins mid-wave fades in.
    gain = frame == 0 && !looping ? controls.gain : StereoFrame{};
    pitch = controls.pitch;
    releaseSeconds = pendingRelease = 0;
    owned = fresh = true;
    endless = looping;
    Steer(controls);
    // Set last, as the audio thread may render the voice from this moment on.
    state = State::Sounding;
}

void Voice::Steer(const Controls& controls) {
    wantedLeft = controls.gain.left;
    wantedRight = controls.gain.right;
    wantedPitch = controls.pitch;
    bus = controls.bus;
}

void Voice::Release(float seconds) {
    // Kept above zero, since a releaseSeconds of 0 means no release.
    pendingRelease = std::max(seconds, kGlideSeconds);
    owned = false;
}

void Voice::Abandon() {
    owned = false;
    if (endless) Release(0);
}

void Voice::Settle() {
    // A voice still owned is not recycled even when finished, so the game's pointer cannot come to
    // mean another sound.
    if (owned || Free()) return;
    releaseSeconds = pendingRelease;
    if (state != State::Finished) return;
    clip.reset();
    stream.reset();
    state = State::Free;
}

void Voice::FallInStepWith(const Voice& other) {
    const bool sameLoop = loop && other.loop && samples == other.samples;
    if (sameLoop && cursor == 0 && !other.fresh) cursor = other.cursor;
}

void Voice::AddTo(Block& block) {
    fresh = false;
    const float release = releaseSeconds, targetPitch = wantedPitch;
    // The pitch glides between these two, so the larger one bounds the step.
    if (stream && !CatchUpWithStream(std::max(pitch, targetPitch) * stepAtUnitPitch)) return;
    const StereoFrame target = release > 0 ? StereoFrame{} : StereoFrame{wantedLeft, wantedRight};
    // A release of 0.5 s gets a time constant of 0.1 s, which leaves about 0.7 % of the gain at
    // its end.
    const float gainShare = SharePerFrame(release > 0 ? release / kTimeConstantsPerRelease : kGlideSeconds);
    for (StereoFrame& frame : block) {
        gain.left += (target.left - gain.left) * gainShare;
        gain.right += (target.right - gain.right) * gainShare;
        pitch += (targetPitch - pitch) * SharePerFrame(kGlideSeconds);
        const float left = Interpolated(0);
        frame.left += left * gain.left;
        frame.right += (channels == 2 ? Interpolated(1) : left) * gain.right;
        cursor += pitch * stepAtUnitPitch;
    }
    FinishBlock(release > 0);
}

/// False while the decoder is behind: the voice then holds its place.
bool Voice::CatchUpWithStream(double step) {
    // Asked before the count: the other way round, an end reached in between could be paired with
    // an old count and cut the sound short.
    const bool ended = stream->Ended();
    frames = stream->Decoded();
    // The spline still reads one frame behind the cursor.
    stream->Discard(static_cast<std::int64_t>(cursor) - 1);
    // The spline reads up to two frames ahead, so the whole block needs a margin beyond its last
    // step.
    return ended || cursor + step * kBlockFrames + 3 < static_cast<double>(frames);
}

void Voice::FinishBlock(bool released) {
    // The remainder keeps the overshoot: in a loop of 1000 frames, cursor 1000.5 goes on at 0.5.
    if (loop) cursor = std::fmod(cursor, static_cast<double>(frames));
    // Left alone, a gain on its way to zero would become a denormal number, which is slow.
    for (float* side : {&gain.left, &gain.right})
        if (*side < kInaudible * kInaudible) *side = 0;
    const bool faded = released && std::max(gain.left, gain.right) < kInaudible;
    if (faded || cursor >= static_cast<double>(frames)) state = State::Finished;
}

float Voice::Sample(std::int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames) {
        if (!loop) return 0;
        // Frame -1 becomes the last one, so the spline runs on across the seam.
        frame = (frame + frames) % frames;
    }
    return stream ? stream->Sample(frame, channel) : samples[frame * channels + channel];
}

/// A Catmull-Rom spline through the four frames around the cursor.
float Voice::Interpolated(int channel) const {
    const auto frame = static_cast<std::int64_t>(cursor);
    const auto t = static_cast<float>(cursor - static_cast<double>(frame));
    const float b = Sample(frame, channel);
    if (t == 0) return b;
    const float a = Sample(frame - 1, channel), c = Sample(frame + 1, channel),
                d = Sample(frame + 2, channel);
    // Gives b at t = 0 and c at t = 1, so neighbouring pieces meet.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace vantoro
