/*
 * Keeps a source's position by the clock and mirrors its state to a voice when there is a desk.
 * Advance moves the position whether or not a voice exists, and SendTo starts or steers the voice.
 * Stopping, seeking and changing the clip let go of the voice through ReleaseVoice, so that the
 * old sound fades while a new voice can start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSpectrum.h"
#include "engine/audio/mix/MixDesk.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

constexpr float kHighestPitch = 4;

/// Unlike Clamp, this turns NaN into 0: one would silence the whole mix for good.
float HeldWithin(float value, float most) { return std::fmin(std::fmax(value, 0.f), most); }

StereoFrame Placement(const AudioSource& source) {
    if (source.spatialShare <= 0 || !AudioListener::current) return {1, 1};
    const Transform& ears = AudioListener::current->GetTransform();
    const Vec3 offset = source.GetTransform().Position() - ears.Position();
    // With a full-volume distance of 10, a source 20 away gets 0.5. The floor on the length avoids
    // dividing by zero when source and listener coincide.
    const float nearness = HeldWithin(source.fullVolumeDistance / std::max(offset.Length(), 1e-3f), 1);
    const float pan = Dot(offset.Normalized(), ears.Right());
    const auto side = [&](float share) {
        return Lerp(1, nearness * std::sqrt(HeldWithin(share, 1)), source.spatialShare);
    };
    // Pan runs from -1 at the left to 1 at the right. Straight ahead both sides get 1; at 0.75 the
    // left gets the root of 0.25, or 0.5, and the right stays at 1.
    return {side(1 - pan), side(1 + pan)};
}

Voice::Controls ControlsOf(const AudioSource& source) {
    const float volume = HeldWithin(source.volume, 1);
    const StereoFrame placement = Placement(source);
    return {{volume * placement.left, volume * placement.right},
            HeldWithin(source.pitch, kHighestPitch),
            source.output.bus};
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(const std::shared_ptr<AudioClip>& value) {
    if (value == clip) return;
    Stop();
    clip = value;
    // The spectrum reader holds the old clip, so ReadSpectrum has to make a new one.
    spectrum.reset();
}

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    if (playing) Stop();
    playing = true;
    // A stopped source stays in the system's list, so it is added once; a second entry would
    // advance it twice a frame.
    if (!std::exchange(listed, true)) AudioSystem::Current().Add(*this);
}

void AudioSource::Stop() {
    ReleaseVoice();
    playing = false;
    position = 0;
}

void AudioSource::SetPosition(float seconds) {
    // `playing` is left alone, so the next SendTo starts a new voice at the new position.
    ReleaseVoice();
    position = clip ? HeldWithin(seconds, clip->Length()) : 0;
}

void AudioSource::ReadSpectrum(std::span<float> bins, SpectrumWindow window) {
    std::ranges::fill(bins, 0.f);
    if (!playing || bins.empty()) return;
    if (!spectrum) spectrum = std::make_unique<ClipSpectrum>(clip);
    spectrum->Read(static_cast<std::int64_t>(position * clip->Frequency()), bins, window);
}

void AudioSource::Advance(float seconds) {
    if (!playing) return;
    position += seconds * HeldWithin(pitch, kHighestPitch);
    if (position < clip->Length()) return;
    if (loop) {
        // Keeps the overshoot: 2.1 s into a 2 s clip becomes 0.1 s. The voice is not restarted, as
        // it was told to loop when it began.
        position = std::fmod(position, clip->Length());
        return;
    }
    // A device runs a little behind the clock, and still has the tail to play.
    if (voice) std::exchange(voice, nullptr)->Abandon();
    // The voice is already let go, so this resets the state without starting a fade.
    Stop();
}

void AudioSource::SendTo(MixDesk& desk) {
    if (voice)
        voice->Steer(ControlsOf(*this));
    else if (playing)
        voice = desk.StartVoice(clip, position, loop, ControlsOf(*this));
}

void AudioSource::ReleaseVoice() {
    if (voice) std::exchange(voice, nullptr)->Release(releaseSeconds);
}

}  // namespace vantoro
