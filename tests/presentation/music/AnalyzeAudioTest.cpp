/*
 * Exercises the path from audio samples to visible effects. Some tests write samples into an
 * AnalyzeAudio and call Analyze with a chosen time step, so the band values can be compared with
 * exact numbers. Another writes the bands by hand and lets the components that read them run until
 * they settle. The last two play real sound, through the game's own mixers to the sky material and
 * through a single source to a play head slider.
 */
#include "presentation/music/AnalyzeAudio.h"

#include "core/GCtrl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/ui/controls/Slider.h"
#include "presentation/music/MusicManager.h"
#include "presentation/music/PlayHeadControls.h"
#include "presentation/music/reactive/AudioFrequencyRing.h"
#include "presentation/music/reactive/AudioParamLight.h"
#include "presentation/music/reactive/AudioParamMaterial.h"
#include "presentation/music/reactive/AudioParamScale.h"
#include "presentation/music/reactive/AudioParamStereo.h"
#include "presentation/music/reactive/ScaleOnAmplitude.h"
#include "presentation/music/reactive/SkyboxShaderAudioVisualization.h"
#include "scenes/MainScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundMeasures.h"

namespace vantoro {
namespace {

class Analysis : public EngineFixture {
protected:
    AnalyzeAudio& Analyzer(float curveEnd = 0.8f) {
        auto& analyzer = SceneObject::Create("Analyzer").Add<AnalyzeAudio>();
        // The curve and the read method are set before the first frame runs, so whatever the
        // component prepares in that frame already sees them. Passing 0 as curveEnd makes the
        // curve fall to nothing at the last band.
        analyzer.FrequencyDistributionCurve = Curve::Linear({{0, 0.2f}, {1, curveEnd}});
        analyzer.FrequencyReadMethod = 7;
        RunFrames();
        return analyzer;
    }
    template <class T>
    T& Reader(AnalyzeAudio& analyzer) {
        T& reader = SceneObject::Create("Reader").Add<T>();
        reader.audioData = analyzer;
        return reader;
    }
};

TEST_F(Analysis, BandsCarryTheirSumsOn) {
    AnalyzeAudio& analyzer = Analyzer();
    EXPECT_EQ(analyzer.fftw, AnalyzeAudio::FFTW::Blackman);
    analyzer.samplesLeft = {1, 2, 3};
    analyzer.Analyze(0.25f);
    // Each band is measured against the loudest it has been, so the first sound reads 1 whatever
    // its size. The buffered value trails behind and has covered a quarter of the way after a step
    // of 0.25.
    for (const auto& [band, value, spread] : {std::tuple{0, 10.f, 1.f}, {1, 60.f, 5.f}, {2, 100.f, 7.f}}) {
        EXPECT_FLOAT_EQ(analyzer.frequencyBand[band], value);
        EXPECT_FLOAT_EQ(analyzer.stereoBandSpread[band], spread);
        EXPECT_FLOAT_EQ(analyzer.AudioBand[band], 1);
        EXPECT_FLOAT_EQ(analyzer.AudioBandBuffer[band], 0.25f);
    }
    analyzer.samplesLeft = {};
    // Sample 34 alone tells where a band ends: band 5 stops before it and stays zero, while band 6
    // takes it in and reads 10 * 35 / 34, about 10.29.
    analyzer.samplesLeft[34] = 1;
    analyzer.Analyze(0.25f);
    EXPECT_EQ(analyzer.frequencyBand[5], 0);
    EXPECT_FLOAT_EQ(analyzer.frequencyBand[6], 10 * 35 / 34.f);
}

TEST_F(Analysis, SilenceReadsZeroAndMatchingEndsWithTheLastBand) {
    AnalyzeAudio& analyzer = Analyzer(0);
    // Nothing has been heard yet, so there is no peak to divide by. The bands must read zero and
    // not the NaN that 0 / 0 would give.
    analyzer.Analyze(0.1f);
    EXPECT_EQ(analyzer.AudioBand, std::vector<float>(8));
    EXPECT_EQ(analyzer.AmplitudeBuffer, 0);
    analyzer.samplesLeft.fill(1);
    analyzer.Analyze(0.1f);
    EXPECT_EQ(analyzer.Amplitude, 1);
}

TEST_F(Analysis, DecorationFollowsTheNumbers) {
    AnalyzeAudio& analyzer = Analyzer();
    analyzer.AudioBand.assign(8, 0.5f);
    analyzer.AudioBandBuffer.assign(8, 0.25f);
    analyzer.stereoBandSpread[0] = 3;
    analyzer.Amplitude = 0.5f;

    auto& ring = Reader<AudioFrequencyRing>(analyzer);
    ring.sampleCubeTemplate = Template("Bar", [](SceneObject&) {});
    auto& light = Reader<AudioParamLight>(analyzer).GetObject().Add<Light>();
    auto& glow = Reader<AudioParamMaterial>(analyzer);
    auto& renderer = glow.GetObject().Add<MeshRenderer>(nullptr, Material::Create(nullptr));
    glow.sensitivity = 2;
    glow.Tint = {0.5f, 0, 0, 1};
    auto& stretch = Reader<AudioParamScale>(analyzer);
    stretch.scaleDriver = AudioParamScale::ScaleDriver::AudioBand;
    stretch.Axis = kUp;
    auto& swell = Reader<ScaleOnAmplitude>(analyzer);
    swell.maxScale = 4;
    auto& sway = Reader<AudioParamStereo>(analyzer);
    sway.useBuffer = true;
    auto& sky = Reader<SkyboxShaderAudioVisualization>(analyzer);
    sky.SkyboxMaterial = Material::Create(nullptr);
    // The hue starts at 1 and its range is 1, so a level of 0.5 gives 1.5, which wraps round to
    // 0.5. That is the cyan expected of _Color2 below.
    sky.hueMin = sky.saturationMin = sky.brightnessMin = sky.hueRange = 1;
    // Several readers approach their target gradually, so they get time to arrive before being
    // measured.
    RunSeconds(12);

    EXPECT_EQ(ring.sampleCube.at(7)->name, "SampleCube_7");
    EXPECT_EQ(ring.sampleCube[7]->transform.LocalScale(), (Vec3{1, 1.5f, 1}));
    // Eight bars stand 45 degrees apart, so bars 1 and 5 face each other across the ring and their
    // distance is its diameter.
    EXPECT_NEAR(Distance(ring.sampleCube[1]->transform.Position(), ring.sampleCube[5]->transform.Position()),
                200, 0.01f);
    EXPECT_FLOAT_EQ(light.intensity, 2.5f);
    // The sensitivity of 2 scales every channel of the tint, alpha included: 0.5 becomes 1 and 1
    // becomes 2.
    EXPECT_EQ(renderer.material->GetColor("_EmissionColor"), (Color{1, 0, 0, 2}));
    EXPECT_EQ(stretch.GetTransform().LocalScale(), (Vec3{1, 1.25f, 1}));
    EXPECT_EQ(swell.GetTransform().LocalScale(), kOne * 2);
    EXPECT_NEAR(sway.GetTransform().Position().x, 1, 0.001f);
    const Color horizon = sky.SkyboxMaterial->GetColor("_Color2");
    EXPECT_LT(Distance(horizon.ToVec4().Xyz(), {0, 1, 1}), 0.01f);
}

TEST_F(Analysis, TheSkyMovesWithWhicheverMusicPlaysButOnlyWhileDrawn) {
    // The sky is driven only while the engine draws, so this test needs a video mode that renders,
    // here to a tiny picture.
    Restart({.video = Video::Offscreen, .width = 16, .height = 16});
    auto& game = SceneObject::Create("Game", false).Add<GCtrl>();
    game.SkyboxMaterial = Material::Create(nullptr);
    BuildSound(game);
    game.musicManager->Init();
    // Lets the music settle for two seconds, then returns how far the exponent travels within 120
    // frames. A swing near zero means that nothing is driving the sky.
    const auto exponentSwing = [&] {
        RunSeconds(2);
        float least = 100, most = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            least = std::min(least, game.SkyboxMaterial->GetFloat("_ExponentTopLim"));
            most = std::max(most, game.SkyboxMaterial->GetFloat("_ExponentTopLim"));
        }
        return most - least;
    };
    EXPECT_GT(exponentSwing(), 0.05f);
    // The other track plays on a different source, so the analysis has to change over with it or
    // the sky would come to rest.
    game.musicManager->setMusic(MusicManager::Music::Game);
    EXPECT_GT(exponentSwing(), 0.05f);
    EXPECT_FALSE(game.SkyboxMaterial->Has("_Color2"));
    engine->drawing = false;
    EXPECT_LT(exponentSwing(), 0.001f);
}

TEST_F(Analysis, ThePlayHeadShowsAndMovesThePosition) {
    SceneObject& object = SceneObject::Create("PlayHead");
    auto& controls = object.Add<PlayHeadControls>();
    controls.slider = SceneObject::Create("Slider", false).Add<Slider>();
    controls.audioSource = object.Add<AudioSource>();
    // The clip holds 1000 samples a second, and the slider counts samples: one second of playing
    // reads 1000, and setting 3000 seeks to second 3.
    controls.audioSource->SetClip(Tone(100, 0.5, 4, 1000));
    controls.audioSource->Play();
    RunSeconds(1);
    EXPECT_NEAR(controls.slider->Value(), 1000, 20);
    controls.slider->SetValue(3000);
    EXPECT_FLOAT_EQ(controls.audioSource->Position(), 3);
}

}  // namespace
}  // namespace vantoro
