/*
 * Plays menu and game music, chains random game tracks across two sources and sets the mixer
 * levels. Init makes one object the shared instance and starts the menu music shortly after.
 * setMusic records the wanted music in currentMusic, which the update and the chain routine watch,
 * then fades to a snapshot and requests starts and stops. Those requests run as routines that
 * share audioSourcesPlaying, the list of sources wanted at the moment.
 */
#include "presentation/music/MusicManager.h"

#include <algorithm>
#include <utility>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/base/Time.h"

namespace vantoro {
namespace {

constexpr float kMuffledCutoff = 500;  // Hertz.
// Both how long before a track's end the next one starts and how long the two overlap.
constexpr float kChainFadeSeconds = 1;
constexpr float kTriggerPitchSpread = 0.03f;

/// Silence at 0 or less (and for NaN), full volume at 1 or more: a setting never raises a group above 0 dB.
float Decibels(float volume) {
    constexpr float kSilence = 0.001f;  // -120 dB.
    // A factor of 40 instead of 20 squares the setting, which makes the lower half of a slider
    // quieter: 0.5 gives about -12 dB, not -6.
    return 40 * std::log10(volume > 0 ? std::min(volume, 1.f) : kSilence);
}

}  // namespace

void MusicManager::PlayClick() {
    if (instance) instance->audioClick->Play();
}

void MusicManager::Init() {
    if (initialized) return;
    currentMusic = Music::None;
    // A second manager, such as one from a scene loaded again, removes its own object and leaves
    // the first in charge.
    if (instance && instance != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    StartRoutine(StartMenuMusicSoon());
    initialized = true;
}

Routine MusicManager::StartMenuMusicSoon() {
    // Gives other code two frames to start the game's music first.
    co_await Frames(2);
    // A run that is already under way keeps its music.
    if (currentMusic != Music::Game) setMusic(Music::Intro);
    // Without a loaded record the mixer keeps its levels; the music has already been started.
    if (!GCtrl::instance || !GCtrl::instance->global) co_return;
    SetSoundsVolume(GCtrl::instance->global->soundVol);
    SetMusicVolume(GCtrl::instance->global->musicVol);
}

void MusicManager::OnUpdate(float) {
    // The intro source has run out, so asking for the same music again draws another clip.
    if (initialized && currentMusic == Music::Intro && !audiosourceMusicIntro->IsPlaying())
        setMusic(Music::Intro);
}

void MusicManager::setMusic(Music music, float transitionTime) {
    // Set before anything starts, because the chain routine ends itself when it sees another
    // value. The old one tells a fresh start from a repeated request, which lets the current track
    // play on.
    const Music previous = std::exchange(currentMusic, music);
    if (music == Music::Game) PlayGameMusic(previous != Music::Game, transitionTime);
    if (music == Music::Intro) PlayIntroMusic(transitionTime);
}

void MusicManager::PlayGameMusic(bool fresh, float transitionTime) {
    const Ref<AudioSource> source = CurrentGameSource();
    source->volume = 1;
    CurrentGameSnapshot().FadeIn(transitionTime);
    if (fresh) {
        // The source may still be sounding while a delayed stop waits, and a play request leaves a
        // playing source alone, so the new clip needs this stop.
        source->Stop();
        GiveRandomClip(*source, GameMusicArray);
    }
    // Comes before the chain starts, since the chain takes a silent source for a finished track
    // and would switch at once.
    RequestPlay(source);
    RequestStop(OtherGameSource(), transitionTime);
    RequestStop(audiosourceMusicIntro, transitionTime);
    if (!fresh) return;
    // A chain from an earlier run may not have noticed the change yet, and two of them would both
    // switch tracks.
    gameChain.Stop();
    gameChain = StartRoutine(SetLoopingGameMusic());
}

void MusicManager::PlayIntroMusic(float transitionTime) {
    snapshotMusicIntro.FadeIn(transitionTime);
    GiveRandomClip(*audiosourceMusicIntro, IntroMusicArray);
    RequestPlay(audiosourceMusicIntro);
    RequestStop(audiosourceGameMusic, transitionTime);
    RequestStop(audiosourceGameMusic2, transitionTime);
}

void MusicManager::setMusicDisabled(float transitionTime) {
    // Otherwise the menu's renewal or the chain would take the stops for ends of tracks, and start new ones.
    currentMusic = Music::None;
    // The fade covers the time until the delayed stops take effect.
    snapshotMusicOff.FadeIn(transitionTime);
    for (const auto& source : {audiosourceMusicIntro, audiosourceGameMusic, audiosourceGameMusic2})
        RequestStop(source, transitionTime);
}

Routine MusicManager::SetLoopingGameMusic() {
    float length = CurrentGameSource()->Clip()->Length();
    while (currentMusic == Music::Game) {
        const Ref<AudioSource> source = CurrentGameSource();
        // A first track of 60 seconds hands over at 59. The test for silence catches one that
        // ended before the routine looked.
        if (!source->IsPlaying() || length - source->Position() <= kChainFadeSeconds) {
            SwitchGameSource(kChainFadeSeconds);
            length = CurrentGameSource()->Clip()->Length() - kChainFadeSeconds;
        }
        co_await NextFrame();
    }
}

void MusicManager::SwitchGameSource(float transitionTime) {
    // Flipped first, so that Current now means the incoming source and Other the one fading out.
    audiosourceGameMusicIndex = (audiosourceGameMusicIndex + 1) % 2;
    GiveRandomClip(*CurrentGameSource(), GameMusicArray);
    CurrentGameSource()->Play();
    CurrentGameSnapshot().FadeIn(transitionTime);
    RequestStop(OtherGameSource(), transitionTime);
}

// Takes the source by value because the routine outlives the call that started it.
Routine MusicManager::PlayStopAudioSource(Ref<AudioSource> source, bool enabled, float delay) {
    // Records the newest wish at once, before the delay. Erasing first keeps a source from being
    // listed twice.
    std::erase(audioSourcesPlaying, source);
    if (enabled) audioSourcesPlaying.push_back(source);
    while (delay > 0) {
        delay -= Time::Delta();
        co_await NextFrame();
    }
    // A later request overrules a waiting one: if a stop is due in 1 second and a play comes after
    // half of it, the stop finds the source listed again and does nothing.
    const bool wanted = std::ranges::count(audioSourcesPlaying, source) > 0;
    if (wanted != enabled || source->IsPlaying() == enabled) co_return;
    enabled ? source->Play() : source->Stop();
}

void MusicManager::RequestPlay(Ref<AudioSource> source) {
    StartRoutine(PlayStopAudioSource(source, true, 0));
}

void MusicManager::RequestStop(Ref<AudioSource> source, float delay) {
    StartRoutine(PlayStopAudioSource(source, false, delay));
}

void MusicManager::setMusicLowpassed(bool enable) {
    masterMusicMixer->SetParameter("LowpassCutoffFreq", enable ? kMuffledCutoff : AudioMixer::kOpenCutoff);
}

void MusicManager::setSoundsEnabled(bool enabled) {
    (enabled ? audioSoundsNormal : audioSoundsMute).FadeIn(0.01f);
}

void MusicManager::SetMusicVolume(float volume) {
    masterAudioMixer->SetParameter("musicVol", Decibels(volume));
}

void MusicManager::SetSoundsVolume(float volume) {
    masterAudioMixer->SetParameter("soundsVol", Decibels(volume));
}

void MusicManager::PlayTriggerSound() {
    // Between 0.97 and 1.03, so that repeated triggers do not sound identical.
    audioTrigger->pitch = 1 + random.Range(-kTriggerPitchSpread, kTriggerPitchSpread);
    audioTrigger->Play();
}

void MusicManager::GiveRandomClip(AudioSource& source, const std::vector<std::shared_ptr<AudioClip>>& clips) {
    // The list must not be empty, as at() would throw. The same clip may come up twice running.
    source.SetClip(clips.at(random.Range(0, static_cast<int>(clips.size()))));
}

Ref<AudioSource> MusicManager::CurrentMusicSource() const {
    if (currentMusic == Music::None) return nullptr;
    return currentMusic == Music::Intro ? audiosourceMusicIntro : CurrentGameSource();
}

Ref<AudioSource> MusicManager::CurrentGameSource() const {
    return audiosourceGameMusicIndex == 0 ? audiosourceGameMusic : audiosourceGameMusic2;
}

Ref<AudioSource> MusicManager::OtherGameSource() const {
    return audiosourceGameMusicIndex == 0 ? audiosourceGameMusic2 : audiosourceGameMusic;
}

// Each game source has its own snapshot, so fading to the current one crosses over from the other
// source.
MixerSnapshot MusicManager::CurrentGameSnapshot() const {
    return audiosourceGameMusicIndex == 0 ? snapshotMusicGame : snapshotMusicGame2;
}

}  // namespace vantoro
