/*
 * Tests the way from a score's text to a sound file, and then the sounds already baked. The score
 * and synthesiser tests feed short texts through ScoreOf, and the writer test makes its own
 * signal. The last two tests load finished assets, so they judge what was last baked and not what
 * the present code would bake.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bake/sound/OggWriter.h"
#include "bake/sound/score/ScoreReader.h"
#include "bake/sound/synth/Mixdown.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Data.h"
#include "engine/audio/mix/OggDecoder.h"
#include "engine/math/Curve.h"
#include "engine/platform/Files.h"
#include "presentation/music/GameSounds.h"
#include "tests/support/Pipe.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/TempFolder.h"

namespace vantoro {
namespace {

// ReadScore takes a path, so the text goes through a file. The score is complete before the folder
// is destroyed on return.
synth::Score ScoreOf(const std::string& text) {
    const TempFolder folder;
    Files::WriteAtomically(folder.Path() + "test.score", text);
    return synth::ReadScore(folder.Path() + "test.score");
}

TEST(Score, WritesSectionsOutAsNotes) {
    const auto notes = ScoreOf(R"(tempo 60
layer keys sine
chord Am A1 A3 C4
chord F  F1 F3 A3
progression both Am F
pattern one  C#5:3 . R--- .:8 // A comment.
pattern two  .:8
             3:4 c:4
section 2 both+2 keys=one+two@-1>1)")
                           .notes.at("keys");
    std::vector<std::tuple<double, float, float, float>> written;
    for (const auto& note : notes) written.emplace_back(note.start, note.length, note.pitch, note.brightness);
    // At tempo 60 a sixteenth lasts 0.25 s and a bar 4 s, and the two patterns take a bar each.
    // C#5 is 73, and both+2 makes it 75; R sounds A2, 45, and becomes 47. In the second bar, on F,
    // tone 3 is past the two upper notes and wraps to F3 an octave up, 65 + 2 = 67, while c gives
    // both, 55 and 59. Brightness runs from -1 to 1 over the 8 s, so at 6 s it is -1 + 2 * 6 / 8 =
    // 0.5.
    EXPECT_EQ(
        written,
        (decltype(written){
            {0, 0.75f, 75, -1}, {1, 1, 47, -0.75f}, {6, 1, 67, 0.5f}, {7, 1, 55, 0.75f}, {7, 1, 59, 0.75f}}));
}

TEST(Score, MistakesNameTheirLine) {
    for (const auto& [text, problem] : {std::pair{"pattern p x:15 | x:17", ":2: bar 1"},
                                        {"pattern p H4:16", ":2: expected a note"},
                                        {"layer a saw loud=3", ":2: unknown setting \"loud\""},
                                        {"tempo fast", ":2: \"fast\" is no number"},
                                        {"section 1 none tuba=p", ":2: unknown instrument"},
                                        {"", "no section"}})
        EXPECT_THAT([&] { ScoreOf("\n" + std::string(text)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(problem)));
}

TEST(Synthesiser, AHighSawIsInTuneAndDoesNotAlias) {
    std::vector<float> samples;
    for (const auto frame :
         synth::MixDown(ScoreOf("tail 0\nlayer a saw\npattern p A7:16\nsection 1 none a=p")))
        samples.insert(samples.end(), {frame.left, frame.right});
    // A7 is 3520 Hz. Its twelfth harmonic, 42240 Hz, is over half the sample rate and would fold
    // to 1860 Hz, which is no multiple of 3520, so a true saw has nothing there.
    EXPECT_GT(AmplitudeAt(samples, 3520), 0.05f);
    // The twelfth harmonic would fold down to here at a twelfth of the fundamental.
    EXPECT_LT(AmplitudeAt(samples, 44100 - 12 * 3520), AmplitudeAt(samples, 3520) / 1000);
}

TEST(SoundWriter, RefusesAPipeWaitsForNoneAndWritesThroughALink) {
    const TempFolder folder;
    const synth::Signal tone(synth::kRate / 10, synth::Frame{0.5f, -0.5f});
    const std::string sound = folder.Path() + "sound.ogg", link = folder.Path() + "link.ogg";
    // One pipe stands where a sound is to be written, the other at the sound's name with .tmp
    // added. The first write must fail, the later ones must succeed, and neither pipe may receive
    // a byte.
    const Pipe inPlace(folder.Path() + "pipe.ogg"), beside(sound + ".tmp");
    EXPECT_THAT([&] { synth::WriteOgg(inPlace.path, tone, 0.5f); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("it is not a file")));
    synth::WriteOgg(sound, tone, 0.5f);
    std::filesystem::create_symlink("sound.ogg", link);
    // Twice as long as the first sound, so that the frame count at the end shows that this write
    // reached the file behind the link.
    synth::WriteOgg(link, synth::Signal(tone.size() * 2), 0.5f);
    EXPECT_FALSE(inPlace.Fed());
    EXPECT_FALSE(beside.Fed());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(OggDecoder(sound).Frames(), static_cast<std::int64_t>(tone.size() * 2));
}

TEST(BakedSound, TracksAreLongEquallyLoudAndBelowFullScale) {
    const auto tracks = Assets::List("music");
    // Without the count an empty list would pass, as the loop would check nothing.
    ASSERT_EQ(tracks.size(), 6u);
    for (const std::string& name : tracks) {
        const auto clip = AudioClip::Load(name);
        EXPECT_GE(clip->Length(), 90) << name;
        EXPECT_NEAR(RmsDecibels(clip->Samples()), -18, 0.7f) << name;
        EXPECT_LT(Peak(clip->Samples()), 0.9f) << name;
    }
}

TEST(BakedSound, LoopsEndWhereTheyStart) {
    for (const char* name : {"engine-1", "engine-2", "engine-3", "engine-4", "screech"}) {
        const std::vector<float> samples = GameSounds::Clip(name)->Samples();
        // The last stereo frame followed by the first, as they meet when the loop repeats. A step
        // here as large as the largest inside the clip could be heard as a click.
        const float seam[] = {samples.end()[-2], samples.end()[-1], samples[0], samples[1]};
        EXPECT_LT(LargestStep(seam), LargestStep(samples)) << name;
    }
}

}  // namespace
}  // namespace vantoro
