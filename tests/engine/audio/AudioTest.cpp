/*
 * Plays generated tones and a long clip through the engine, records what is mixed, and measures
 * its loudness, frequencies, steps and spectra. Most tests need no sound device: Playing starts a
 * source, and Hear runs frames and returns the samples of a chosen stretch. The last two tests let
 * SDL write the device's output to a file and read that back in real time. Expected amplitudes
 * assume that a tone has the amplitude 0.5 unless the test gives another.
 */
#include <SDL.h>

#include <array>
#include <cstring>
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/assets/Data.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/SoundMeasures.h"

namespace vantoro {
namespace {

constexpr char kLongClip[] = "music/shardline.ogg";
// A and B both feed All, whose volume and cut-off are exposed as "vol" and "cut". Each snapshot
// turns the other group down by 120 dB, a factor of a million.
constexpr char kMixer[] = R"({
    "groups": [{"name": "All", "volume": "vol", "cutoff": "cut"},
               {"name": "A", "parent": "All"}, {"name": "B", "parent": "All"}],
    "snapshots": {"OnlyA": {"B": -120}, "OnlyB": {"A": -120}}})";

class Sound : public EngineFixture {
protected:
    AudioSource& Playing(std::shared_ptr<AudioClip> clip, bool loop = true, MixerGroup output = {}) {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.SetClip(clip);
        source.loop = loop;
        source.output = output;
        source.Play();
        return source;
    }
    // The first TakeRecording throws away the stretch before the one wanted. Recording goes on
    // after each take, so a test may run more frames and take those as well.
    std::vector<float> Hear(float seconds, float afterSeconds = 0) {
        Audio::StartRecording();
        RunSeconds(afterSeconds);
        Audio::TakeRecording();
        RunSeconds(seconds);
        return Audio::TakeRecording();
    }

    std::shared_ptr<AudioMixer> mixer = AudioMixer::From(Data::Parse(kMixer, "mixer"));
};

TEST_F(Sound, PositionsFollowTheClockWithoutADevice) {
    AudioSource &once = Playing(Tone(100), false), &looped = Playing(Tone(100));
    looped.pitch = 2;
    RunSeconds(0.75f);
    EXPECT_NEAR(once.Position(), 0.75f, 0.02f);
    // At pitch 2 the source covers 1.5 seconds of a clip one second long, so it has wrapped round
    // to 0.5.
    EXPECT_NEAR(looped.Position(), 0.5f, 0.04f);
    RunSeconds(0.3f);
    EXPECT_FALSE(once.IsPlaying());

    // Setting the clip that is already there must not interrupt it; only a different clip stops
    // the source.
    looped.SetClip(looped.Clip());
    EXPECT_TRUE(looped.IsPlaying());
    looped.SetClip(Tone(200));
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(Sound, PitchAndTheClipsOwnFrequencySetTheNote) {
    Playing(Tone(400, 0.5, 1, 22050)).pitch = 1.5f;
    // 400 Hz at pitch 1.5 gives 600 Hz. Were the clip's 22050 samples a second taken for the
    // mixer's own rate, the note would be another.
    EXPECT_NEAR(AmplitudeAt(Hear(1, 0.1f), 600), 0.5f, 0.01f);
}

TEST_F(Sound, ExposedParametersMuffleAndTurnDown) {
    for (const double hertz : {100, 500, 5000}) Playing(Tone(hertz, 0.25), true, mixer->Group("A"));
    EXPECT_NEAR(AmplitudeAt(Hear(0.3f, 0.1f), 5000), 0.25f, 0.005f);

    mixer->SetParameter("cut", 500);
    const auto muffled = Hear(0.3f, 0.7f);
    EXPECT_NEAR(AmplitudeAt(muffled, 100), 0.25f, 0.005f);
    // The filter is 3 dB down at its cut-off: 0.25 divided by the square root of two is 0.177.
    EXPECT_NEAR(AmplitudeAt(muffled, 500), 0.177f, 0.005f);
    EXPECT_LT(AmplitudeAt(muffled, 5000), 0.003f);

    mixer->SetParameter("vol", -12.04f);
    // -12.04 dB is a quarter, and 0.25 / 4 = 0.0625.
    EXPECT_NEAR(AmplitudeAt(Hear(0.3f, 0.1f), 100), 0.0625f, 0.002f);
    EXPECT_THROW(mixer->SetParameter("none", 0), FatalError);
}

TEST_F(Sound, ASnapshotFadesAtEvenPower) {
    Playing(Tone(300, 0.4), true, mixer->Group("A"));
    Playing(Tone(700, 0.4), true, mixer->Group("B"));
    // No snapshot has been chosen yet, and still B is silent: the mixer begins in OnlyA.
    EXPECT_LT(AmplitudeAt(Hear(0.2f, 0.1f), 700), 1e-4f);

    mixer->Snapshot("OnlyB").FadeIn(2);
    // The two calls run in the order written. The first hears 0.98 to 1.08 seconds into the fade
    // of two, the second begins at 2.08, just after its end.
    const auto midway = Hear(0.1f, 0.98f), after = Hear(0.2f, 1);
    // At even power each group stands at 0.4 divided by the square root of two, 0.283; a fade even
    // in amplitude would give 0.2.
    EXPECT_NEAR(AmplitudeAt(midway, 300), 0.283f, 0.015f);
    EXPECT_NEAR(AmplitudeAt(midway, 700), 0.283f, 0.015f);
    EXPECT_LT(AmplitudeAt(after, 300), 1e-3f);
    EXPECT_NEAR(AmplitudeAt(after, 700), 0.4f, 0.005f);
}

TEST_F(Sound, NoChangeClicks) {
    AudioSource& source = Playing(Tone(50), true, mixer->Group("A"));
    // The order matters, since each change starts from what the earlier ones left: "pitch" brings
    // back the volume after the NAN, and "unmute" undoes "mute".
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"volume", [&] { source.volume = 0.2f; }},
        {"not a number", [&] { source.volume = source.pitch = NAN; }},
        {"pitch", [&] { source.volume = 1, source.pitch = 1.3f; }},
        {"seek", [&] { source.SetPosition(0.51f); }},
        {"clip", [&] { source.SetClip(Tone(40)), source.Play(); }},
        {"cut-off", [&] { mixer->SetParameter("cut", 200); }},
        {"mute", [&] { mixer->Snapshot("OnlyB").FadeIn(0); }},
        {"unmute", [&] { mixer->Snapshot("OnlyA").FadeIn(0); }},
        {"stop", [&] { source.volume = 0, source.Stop(); }},
        {"play", [&] { source.volume = 1, source.Play(); }},
        {"destroy", [&] { source.GetObject().Destroy(); }},
    };
    Audio::StartRecording();
    for (const auto& [name, change] : changes) {
        RunSeconds(0.11f);
        change();
        RunSeconds(0.11f);
        const auto heard = Audio::TakeRecording();
        // Each recording reaches 0.11 seconds to either side of its change, so even a mute or a
        // start has sound in it. Without this check, silence would pass as free of clicks.
        EXPECT_GT(Peak(heard), 0.05f) << name;
        // A click is a jump between neighbouring samples. Tones as low as 40 and 50 Hz rise so
        // slowly that any jump stands out from them.
        EXPECT_LT(LargestStep(heard), 0.008f) << name;
    }
    EXPECT_EQ(Peak(Hear(0.1f, 0.2f)), 0);
}

TEST_F(Sound, ALoopHandedToAnotherSourceCarriesOn) {
    AudioSource& first = Playing(Tone(30));
    Hear(0.3f);  // Started from its beginning a frame later, the second would be half a cycle out.
    Playing(first.Clip());
    first.Stop();
    RunFrames(3);
    // A sine of amplitude 0.5 has an RMS of 0.354, or -9 dB. A frame is half a cycle of 30 Hz, so
    // the three frames hold one and a half cycles and the RMS is not skewed by a partial one. A
    // gap or a second loop out of step would lower it.
    EXPECT_NEAR(RmsDecibels(Audio::TakeRecording()), -9, 0.3f);
}

TEST_F(Sound, APileOfSoundsNeitherClipsNorUsesUpTheVoices) {
    Audio::StartRecording();
    for (int i = 0; i < 60; ++i) Playing(Tone(100, 0.9, 0.2), false);
    // Sixty tones of 0.9 in step would add up to 54; the output must level off at 0.95 instead.
    EXPECT_NEAR(Peak(Hear(0.4f)), 0.95f, 0.001f);
    Playing(Tone(440));
    // By now the short tones have run out, so the new one must get a voice and its full 0.5, with
    // nothing left of the levelling.
    EXPECT_NEAR(AmplitudeAt(Hear(0.2f, 1.5f), 440), 0.5f, 0.01f);
}

TEST_F(Sound, ASpatialSourceIsPannedAndFadesWithDistance) {
    SceneObject::Create("Ears").Add<AudioListener>();
    AudioSource& source = Playing(Tone(440));
    source.spatialShare = 1;
    // At twice the distance of full volume the amplitude halves, from 0.5 to 0.25. Directly to the
    // right, all of it belongs in channel 1.
    source.GetTransform().SetPosition(kRight * 2 * source.fullVolumeDistance);
    const auto heard = Hear(0.2f, 0.1f);
    EXPECT_NEAR(AmplitudeAt(heard, 440, 0), 0, 0.005f);
    EXPECT_NEAR(AmplitudeAt(heard, 440, 1), 0.25f, 0.005f);
}

TEST_F(Sound, AStreamGivesTheSamplesAndSpectraOfTheWholeClip) {
    const auto streamed = AudioClip::Load(kLongClip);
    ASSERT_TRUE(streamed->Streamed());
    const auto whole = AudioClip::FromSamples(AudioClip(*streamed).Samples(), 2, streamed->Frequency());
    std::vector<float> heard[2], spectra[2];
    for (int i : {0, 1}) {
        // The samples are compared exactly, so both runs must begin from the same state of the
        // engine.
        Restart();
        AudioSource& source = Playing(i == 0 ? streamed : whole);
        Audio::StartRecording();
        // The jump from 30 back to 3 makes the stream seek backwards. The last start is a second
        // before the end, and the 110 frames that follow carry the loop past it.
        for (const float start : {30.f, 3.f, streamed->Length() - 1}) {
            source.SetPosition(start);
            for (int frame = 0; frame < 100; ++frame) {
                std::array<float, 512> bins;
                source.ReadSpectrum(bins, SpectrumWindow::Hanning);
                spectra[i].insert(spectra[i].end(), bins.begin(), bins.end());
                RunFrames(frame % 20 == 0 ? 3 : 1);
            }
        }
        heard[i] = Audio::TakeRecording();
    }
    // Two silent recordings would be equal too, so the clip must first be heard.
    EXPECT_GT(Peak(heard[0]), 0.2f);
    EXPECT_TRUE(heard[0] == heard[1]);
    EXPECT_TRUE(spectra[0] == spectra[1]);
}

TEST_F(Sound, EachWindowHasItsOwnSkirt) {
    using enum SpectrumWindow;
    // The 64 bins share half of kFrequency, so each is kFrequency / 128 wide and the tone falls
    // exactly on bin 20.
    AudioSource& source = Playing(Tone(20 * Audio::kFrequency / 128.0));
    // The ratio tells the windows apart. For a sum of cosines it is half the second coefficient
    // over the first: Hamming gives 0.46 / 2 / 0.54 = 0.426. The bin itself reads 0.5 whatever the
    // window.
    for (const auto& [window, neighbour] : {std::pair{Rectangular, 0.f},
                                            {Triangle, 0.405f},
                                            {Hamming, 0.426f},
                                            {Hanning, 0.5f},
                                            {Blackman, 0.595f},
                                            {BlackmanHarris, 0.68f}}) {
        std::array<float, 64> bins;
        source.ReadSpectrum(bins, window);
        EXPECT_NEAR(bins[20], 0.5f, 0.002f);
        EXPECT_NEAR(bins[21] / bins[20], neighbour, 0.003f) << static_cast<int>(window);
        EXPECT_LT(bins[40], 0.001f);
    }
}

TEST_F(Sound, ABadFileIsNamed) {
    Files::WriteAtomically(dataFolder.Path() + "bad.ogg", "not a sound");
    Assets::Overlay(dataFolder.Path());
    try {
        AudioClip::Load("bad.ogg");
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_NE(std::strstr(error.what(), "bad.ogg"), nullptr);
    }
}

TEST_F(Sound, ADevicePlaysAStreamAndAMissingOneIsOnlySilent) {
    // SDL reads the driver's name when its audio starts, so the variable must be set before
    // Restart. No driver has this name.
    SDL_setenv("SDL_AUDIODRIVER", "missing", 1);
    Restart({.audioDevice = true});
    EXPECT_FALSE(Audio::HasDevice());

    const std::string path = dataFolder.Path() + "mix.raw";
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    Restart({.audioDevice = true});
    ASSERT_TRUE(Audio::HasDevice());
    Playing(AudioClip::Load(kLongClip));
    const auto deviceHeardIt = [&] {
        SDL_Delay(20);
        const std::string bytes = Files::Read(path);
        // The device is still writing the file, so it may end in the middle of a sample; the
        // division drops that part.
        return Peak({reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float)}) > 0.2f;
    };
    EXPECT_TRUE(RunUntil(deviceHeardIt, 20));
}

TEST_F(Sound, AStoppedProgramIsSilentAndItsSoundComesBack) {
    const std::string path = dataFolder.Path() + "mix.raw";
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    Restart({.audioDevice = true});
    ASSERT_TRUE(Audio::HasDevice());
    const AudioSource& tone = Playing(Tone(440));
    std::size_t measured = 0;  // Samples of the file.
    // The loudest that the device played in a fifth of a second of real time.
    const auto loudestNext = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            SDL_Delay(20);
            RunFrames();
        }
        const std::string bytes = Files::Read(path);
        const std::span<const float> all(reinterpret_cast<const float*>(bytes.data()),
                                         bytes.size() / sizeof(float));
        // The exchange returns where the last call ended and moves the mark to the present end, so
        // each call measures only what was added since.
        return Peak(all.subspan(std::exchange(measured, all.size())));
    };
    EXPECT_GT(loudestNext(), 0.2f);

    using enum PlayerInput::WindowChange;
    const auto push = [](Uint32 type) {
        SDL_Event event{.type = type};
        SDL_PushEvent(&event);
    };
    // A desktop window, and a phone's app.
    const std::pair<std::function<void()>, std::function<void()>> ways[] = {
        {[] { PlayerInput::ChangeWindow(FocusLost); }, [] { PlayerInput::ChangeWindow(FocusGained); }},
        {[&] { push(SDL_APP_WILLENTERBACKGROUND); }, [&] { push(SDL_APP_DIDENTERFOREGROUND); }},
    };
    for (const auto& [away, back] : ways) {
        away();
        // Samples already handed to the device still come out after the program stops, so this
        // stretch may be loud and is not checked.
        loudestNext();  // What the device had been given already.
        const float position = tone.Position();
        EXPECT_EQ(loudestNext(), 0);
        // Exactly equal: a stopped program must halt its sources, not just mute them, so that the
        // sound resumes where it was.
        EXPECT_EQ(tone.Position(), position);

        back();
        EXPECT_GT(loudestNext(), 0.2f);
    }
}

}  // namespace
}  // namespace vantoro
