#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace vantoro {

/// Owns the music and the shared interface sounds: a menu track on the menus, and an endless chain of game
/// tracks in play, cross-faded through two sources that take turns.
class MusicManager : public Component {
public:
    enum class Music { None, Intro, Game };

    static inline Ref<MusicManager> instance;
    /// The interface click, when there is a manager to play it.
    static void PlayClick();

    /// Once the record is loaded. The menu music starts two frames later, at the saved volumes.
    void Init();
    void setMusic(Music music, float transitionTime = 1);
    void setMusicLowpassed(bool enable);
    void setMusicDisabled(float transitionTime);
    void setSoundsEnabled(bool enabled);
    void PlayTriggerSound();
    /// A volume setting, 0 to 1, to the mixer's "musicVol" or "soundsVol": -120 dB to 0 dB. Values outside
    /// count as the nearer end.
    void SetMusicVolume(float volume);
    void SetSoundsVolume(float volume);
    /// The source of the current music; null when there is none.
    Ref<AudioSource> CurrentMusicSource() const;

    /// Plays or stops the source after `delay`, unless a later request for it says otherwise.
    Routine PlayStopAudioSource(Ref<AudioSource> source, bool enabled, float delay);
    Routine SetLoopingGameMusic();

    std::shared_ptr<AudioMixer> masterAudioMixer, masterMusicMixer;
    MixerSnapshot audioSoundsNormal, audioSoundsMute;
    MixerSnapshot snapshotMusicOff, snapshotMusicIntro, snapshotMusicGame, snapshotMusicGame2;
    Ref<AudioSource> audioClick, audioTrigger, audioCountdown;
    Ref<AudioSource> audiosourceMusicIntro, audiosourceGameMusic, audiosourceGameMusic2;
    std::vector<std::shared_ptr<AudioClip>> IntroMusicArray, GameMusicArray;

    int audiosourceGameMusicIndex = 0;
    Music currentMusic = Music::None;
    /// The sources whose latest request was to play.
    std::vector<Ref<AudioSource>> audioSourcesPlaying;
    bool initialized = false;

    void OnUpdate(float deltaTime) override;

private:
    Routine StartMenuMusicSoon();
    void PlayGameMusic(bool fresh, float transitionTime);
    void PlayIntroMusic(float transitionTime);
    void SwitchGameSource(float transitionTime);
    void RequestPlay(Ref<AudioSource> source);
    void RequestStop(Ref<AudioSource> source, float delay);
    void GiveRandomClip(AudioSource& source, const std::vector<std::shared_ptr<AudioClip>>& clips);
    Ref<AudioSource> CurrentGameSource() const;
    Ref<AudioSource> OtherGameSource() const;
    MixerSnapshot CurrentGameSnapshot() const;

    RoutineId gameChain;
    Random random{Random::FreshSeed()};
};

}  // namespace vantoro
