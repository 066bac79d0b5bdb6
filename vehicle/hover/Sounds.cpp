/*
 * Plays the explosion and stops the engine and tyre voices on request. A source that is not
 * playing is left alone, so the Disable methods can be called repeatedly.
 */
#include "engine/audio/AudioSource.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

void Silence(AudioSource& source) {
    if (!source.IsPlaying()) return;
    source.volume = 0;
    source.Stop();
}

}  // namespace

void HoverCarControlCustom3::PlayExplosionSound() { ExplosionAudioSource->Play(); }

void HoverCarControlCustom3::DisableTireScreenAudioIfItIsOn() { Silence(*TireScreechAudioSource); }

void HoverCarControlCustom3::DisableEngineAudioIfItIsOn() {
    Silence(*EngineAudioSource);
    Silence(*EngineAudioSource2);
}

}  // namespace vantoro
