#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SpectrumWindow.h"
#include "engine/scene/Component.h"

namespace vantoro {

class ClipSpectrum;
class MixDesk;
class Voice;

/// Plays one clip at a time. Its position follows the real clock, with or without a device, and no change
/// made here clicks. Disabling it stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    float volume = 1;   ///< 0 to 1.
    float pitch = 1;    ///< Playback speed, 0 to 4.
    bool loop = false;  ///< Set it before playing.
    MixerGroup output;
    /// 0 is heard alike everywhere; 1 is panned and fades with its distance from the AudioListener.
    float spatialShare = 0;
    float fullVolumeDistance = 10;
    /// How long a sound that is stopped or replaced takes to die away.
    float releaseSeconds = 0.05f;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// A different clip stops the source; the same one changes nothing.
    void SetClip(const std::shared_ptr<AudioClip>& value);

    /// From the start, or from where a stopped source was moved to. Does nothing without a clip or while
    /// the source is not live.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(position); }
    void SetPosition(float seconds);

    /// The first channel's magnitudes at the position, before volume and mixer, in equal bins from 0 to half
    /// the clip's frequency. A full-scale tone reads 1; a stopped source gives zeros.
    void ReadSpectrum(std::span<float> bins, SpectrumWindow window);

    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    void Advance(float seconds);
    void SendTo(MixDesk& desk);
    void ReleaseVoice();

    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<ClipSpectrum> spectrum;
    Voice* voice = nullptr;  // Only while something listens to the mix.
    double position = 0;
    bool playing = false, listed = false;
};

}  // namespace vantoro
