/*
 * Listens to what the MusicManager really plays: the fixture gives it pure tones as tracks,
 * records the mixed output and measures how loud each tone is. The tests switch between menu and
 * game music, change volumes and let tracks run out, checking both the recording and the state of
 * the sources. Time passes only through the run helpers, so the durations in a test add up to the
 * position in a track.
 */
#include "presentation/music/MusicManager.h"

#include <limits>

#include "core/GCtrl.h"
#include "scenes/MainScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundMeasures.h"

namespace vantoro {
namespace {

using Music = MusicManager::Music;
// The notes differ so that each track can be measured by itself while two overlap in a fade.
constexpr double kMenuNote = 300, kGameNote = 3000;

/// The scene's own mixers and sources, with short tones for tracks.
class Jukebox : public EngineFixture {
protected:
    Jukebox() {
        auto& game = SceneObject::Create("Game", false).Add<GCtrl>();
        BuildSound(game);
        music = game.musicManager;
        music->IntroMusicArray = {Tone(kMenuNote, 0.5, 4)};
        music->GameMusicArray = {Tone(kGameNote, 0.5, 6)};
        music->Init();
        Audio::StartRecording();
        RunSeconds(1.2f);
    }
    // The first TakeRecording throws away what was heard so far, so only the last 0.1 s is
    // measured. That is a whole number of waves for the notes used here, such as 30 at 300 Hz.
    float Heard(double hertz, float afterSeconds = 0) {
        RunSeconds(afterSeconds);
        Audio::TakeRecording();
        RunSeconds(0.1f);
        return AmplitudeAt(Audio::TakeRecording(), hertz);
    }

    Ref<MusicManager> music;
};

TEST_F(Jukebox, MenuMusicStartsByItselfAndIsRenewed) {
    EXPECT_NEAR(Heard(kMenuNote), 0.5f, 0.01f);
    // More than five seconds have passed since the start of a four-second track, so it can only
    // still sound if it was started again.
    EXPECT_NEAR(Heard(kMenuNote, 4), 0.5f, 0.01f);
}

TEST_F(Jukebox, GameTracksChainThroughBothSources) {
    music->setMusic(Music::Game);
    EXPECT_LT(Heard(kMenuNote, 1.1f), 0.001f);
    EXPECT_FALSE(music->audiosourceMusicIntro->IsPlaying());

    // The first fade starts a second before the end, and later ones two.
    for (const float fadeAt : {5.f, 4.f, 4.f}) {
        // The current source changes as soon as a fade begins, so the one that is ending has to be
        // remembered beforehand.
        const Ref<AudioSource> ending = music->CurrentMusicSource();
        ASSERT_TRUE(RunUntil([&] { return music->CurrentMusicSource() != ending; }, 6));
        EXPECT_NEAR(ending->Position(), fadeAt, 0.04f);
        EXPECT_NEAR(Heard(kGameNote, 1.1f), 0.5f, 0.01f);
        EXPECT_FALSE(ending->IsPlaying());
    }
}

TEST_F(Jukebox, ResumingKeepsTheTrackAndANewRunRestartsIt) {
    music->setMusic(Music::Game);
    RunSeconds(2);
    music->setMusic(Music::Game);
    // Choosing the mode that is already on leaves the track running; a restart would put the
    // position back near 0.
    EXPECT_NEAR(music->audiosourceGameMusic->Position(), 2, 0.04f);

    music->setMusic(Music::Intro);
    RunSeconds(0.5f);
    music->setMusic(Music::Game);  // Cancels the stop that is pending.
    RunSeconds(2);
    // Counted from the return to the game. Had the earlier playback gone on, the position would be
    // about 4.5.
    EXPECT_NEAR(music->audiosourceGameMusic->Position(), 2, 0.04f);
    EXPECT_FALSE(music->audiosourceGameMusic2->IsPlaying());
}

TEST_F(Jukebox, VolumesAndMufflingReachOnlyTheirOwnSounds) {
    constexpr double kClickNote = 5000;
    // Five seconds outlast all the measurements below, so a silent click is due to the settings
    // and not to the end of the clip.
    music->audioClick->SetClip(Tone(kClickNote, 0.2, 5));
    MusicManager::PlayClick();
    music->setMusic(Music::Game, 0);
    music->SetMusicVolume(0.5f);
    // The volume acts as its square: 0.5 gives a gain of 0.25, and the tone's 0.5 becomes 0.125.
    EXPECT_NEAR(Heard(kGameNote, 0.2f), 0.125f, 0.003f);
    music->setMusicLowpassed(true);
    EXPECT_LT(Heard(kGameNote, 0.5f), 0.005f);
    // The click is higher than the muffled music, so it would vanish too if it went through the
    // same filter.
    EXPECT_NEAR(Heard(kClickNote), 0.2f, 0.003f);

    music->setSoundsEnabled(false);
    EXPECT_LT(Heard(kClickNote, 0.2f), 1e-4f);
    music->setSoundsEnabled(true);
    music->SetSoundsVolume(0);
    EXPECT_LT(Heard(kClickNote, 0.2f), 1e-4f);
    EXPECT_FLOAT_EQ(music->masterAudioMixer->Parameter("soundsVol"), -120);
}

TEST_F(Jukebox, NoVolumeSettingRaisesAGroupAboveFullVolume) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kHuge = 1e30f;
    // The decibels are 40 * log10(volume), held between -120 and 0: 0.5 gives -12.041, and 10
    // would give +40 without the upper limit. NaN has to end up at silence, although it fails
    // every comparison that a clamp makes.
    for (auto [volume, decibels] : {std::pair{10.f, 0.f},
                                    {kHuge, 0.f},
                                    {1.f, 0.f},
                                    {0.5f, -12.041f},
                                    {0.f, -120.f},
                                    {-kHuge, -120.f},
                                    {kNaN, -120.f}}) {
        music->SetMusicVolume(volume);
        music->SetSoundsVolume(volume);
        EXPECT_NEAR(music->masterAudioMixer->Parameter("musicVol"), decibels, 0.001f) << volume;
        EXPECT_NEAR(music->masterAudioMixer->Parameter("soundsVol"), decibels, 0.001f) << volume;
    }
    music->setMusic(Music::Game, 0);
    music->SetMusicVolume(10);
    EXPECT_NEAR(Heard(kGameNote, 0.2f), 0.5f, 0.01f);
}

TEST_F(Jukebox, DisabledMusicStaysOff) {
    music->setMusicDisabled(0.5f);
    EXPECT_LT(Heard(kMenuNote, 2), 1e-4f);
}

}  // namespace
}  // namespace vantoro
