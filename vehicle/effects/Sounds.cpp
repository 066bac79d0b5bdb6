/*
 * Turns the vehicle's motion into engine and tyre sound. The engine's value is smoothed, then
 * looked up among fragments whose windows may overlap, so one or two sources play at a time. The
 * screech follows the slip and the share of corners on the ground. Off the play screen the engine
 * voices run on at zero volume, while the screech stops.
 */
#include "engine/audio/AudioSource.h"
#include "screens/ScreenCtrl.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

bool OnPlayScreen() { return ScreenCtrl::instance->CurrentScreen() == ScreenType::PlayScreen; }

void Silence(AudioSource& source) {
    if (!source.IsPlaying()) return;
    source.volume = 0;
    source.Stop();
}

// The place of the value within the fragment's window drives both pitch and volume. The share
// scales the volume alone, so a cross-fade does not bend the pitch.
void Sound(AudioSource& voice, const AudioFragment& fragment, float value, float share) {
    const float position = InverseLerp(fragment.positionRange.x, fragment.positionRange.y, value);
    voice.SetClip(fragment.audioClip);
    voice.pitch = fragment.pitchRange.Evaluate(position);
    voice.volume = OnPlayScreen() ? fragment.volumeRange.Evaluate(position) * share : 0;
    if (!voice.IsPlaying()) voice.Play();
}

}  // namespace

// Both ends of a window count as inside. On failure `index` keeps its old value, so
// PlayEngineFragments, which starts from 0, falls back to the first fragment.
bool HoverCarControlCustom3::AudioSequenceGetIndex(const AudioFragmenList& audioFragmentList,
                                                   float normalizedVal, int startIndex, int& index) {
    for (int i = startIndex; i < std::ssize(audioFragmentList); ++i) {
        const Vec2 window = audioFragmentList[i].positionRange;
        if (window.x <= normalizedVal && normalizedVal <= window.y) {
            index = i;
            return true;
        }
    }
    return false;
}

void HoverCarControlCustom3::UpdateEngineSound(float step) {
    // Thrust on the ground sets this to 1 at once. Otherwise it dies away slowly, by 1% in a step
    // of 0.02 s.
    airPitch = groundedNum > 0 && m_currThrust != 0 ? 1 : Lerp(airPitch, 0, step * 0.5f);
    prevPitchNormalized = Lerp(prevPitchNormalized, airPitch * velocityForwardMagnitudeNormalized, step * 20);
    PlayEngineFragments(prevPitchNormalized);
}

/// Where two windows overlap, the second voice fades in as the first fades out.
void HoverCarControlCustom3::PlayEngineFragments(float value) {
    int first = 0, second = 0;
    AudioSequenceGetIndex(EngineSoundSequence, value, 0, first);
    const bool inTwo = AudioSequenceGetIndex(EngineSoundSequence, value, first + 1, second);
    const AudioFragment &lower = EngineSoundSequence.at(first), &upper = EngineSoundSequence.at(second);
    const float from = upper.positionRange.x, to = lower.positionRange.y;
    // Windows that only touch have an overlap of zero width, which gives nothing to blend over, so
    // the first voice then plays alone.
    const bool crossFade = inTwo && from != to;
    // With windows 0 to 0.4 and 0.3 to 0.7, a value of 0.35 lies halfway through the overlap and
    // gives each voice a share of 0.5.
    const float blend = crossFade ? InverseLerp(from, to, value) : 0;

    Sound(*EngineAudioSource, lower, value, 1 - blend);
    if (crossFade)
        Sound(*EngineAudioSource2, upper, value, blend);
    else if (EngineAudioSource2->IsPlaying())
        EngineAudioSource2->Stop();
}

void HoverCarControlCustom3::UpdateTireScreechSound(float SlipReductionForceMagnitude, float step) {
    AudioSource& screech = *TireScreechAudioSource;
    const float level =
        InverseLerp(slipForceNormalizeLimits.x, slipForceNormalizeLimits.y, SlipReductionForceMagnitude) *
        static_cast<float>(groundedNum) / static_cast<float>(kCorners);
    if (level <= 0 || !OnPlayScreen()) return Silence(screech);
    if (!screech.IsPlaying()) {
        // Starts mute, so that the following steps fade it in, closing 4% of the gap in a step of
        // 0.02 s.
        screech.volume = 0;
        return screech.Play();
    }
    const float pitch = Lerp(TireScreechAudioPitchRange.x, TireScreechAudioPitchRange.y, level);
    screech.volume = Lerp(screech.volume, level, 2 * step);
    screech.pitch = Lerp(screech.pitch, pitch, 2 * step);
}

void HoverCarControlCustom3::PlayExplosionSound() { ExplosionAudioSource->Play(); }

void HoverCarControlCustom3::DisableTireScreenAudioIfItIsOn() { Silence(*TireScreechAudioSource); }

void HoverCarControlCustom3::DisableEngineAudioIfItIsOn() {
    Silence(*EngineAudioSource);
    Silence(*EngineAudioSource2);
}

}  // namespace vantoro
