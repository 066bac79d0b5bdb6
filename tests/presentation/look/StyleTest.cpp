/*
 * Switches visual styles, effect settings and development tools in a running game and checks the
 * result, partly in the settings of the renderer and partly in screenshots. The picture tests
 * launch offscreen, hide the interface and compare two screenshots by the share of pixels that
 * differ. They rely on the picture standing still between screenshots, so that a difference can
 * only come from the change made in between.
 */
#include "core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/RenderTexture.h"
#include "presentation/effects/SmokeCameraScript.h"
#include "presentation/effects/SmokeImageEffect.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "presentation/styles/Contour3.h"
#include "presentation/themes/ThemeManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"

namespace vantoro {
namespace {

class Style : public GameFixture {
protected:
    static CameraEffectsScript& Effects() { return *Game().cameraEffectsScript; }

    // Writing the record alone changes nothing on screen here; the second call applies it.
    // Settings that a style takes from the record are applied by choosing the same style again.
    static void Choose(int style) {
        Record().visualStyleIndex = style;
        Effects().CheckArtStyle();
    }

    /// A moment into a run, with the interface hidden. No time passes between screenshots.
    void LaunchIntoRun() {
        Launch({.video = Video::Offscreen, .width = 320, .height = 180});
        Menus::StartInfiniteRun();
        Game().ShowHideUI();
        RunSeconds(1);
    }

    /// The share of the pixels that a player would see differ.
    static float Difference(const Image& a, const Image& b) {
        int differing = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const Color32 p = a.pixels[i], q = b.pixels[i];
            // A pixel counts when its three channels together differ by more than 12: four apart
            // in each makes 12 and is ignored, five apart makes 15 and counts. Alpha is left out.
            // Both images must have the same size and at least one pixel.
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 12;
        }
        return static_cast<float>(differing) / static_cast<float>(a.pixels.size());
    }
};

TEST_F(Style, StepsRoundAtBothEndsAndKeepsTheAntialiasingWish) {
    Launch();
    Record().antialiasing = 4;
    const int last = Effects().GetMaxArtStyleIndex();
    ASSERT_GE(last, 6);
    Choose(last);
    // The outlined style turns antialiasing off while the record still holds 4, which is what lets
    // the default style bring it back below.
    EXPECT_EQ(Rendering::Antialiasing(), 0);
    const Color outlinedShadow = Effects().VehicleShadowMaterial->GetColor("_TintColor");

    PlayerInput::Tap(Key::V);
    RunFrames(2);
    EXPECT_TRUE(Effects().IsDefaultVisualStyle());
    EXPECT_FALSE(Effects().contour->Enabled());
    EXPECT_EQ(Rendering::Antialiasing(), 4);
    EXPECT_NE(Effects().VehicleShadowMaterial->GetColor("_TintColor"), outlinedShadow);

    Effects().IncrementArtStyleIndex(-1);
    EXPECT_EQ(Record().visualStyleIndex, last);
    // An index past the end must fall back on the last contour style and not read beyond the list.
    Choose(last + 50);
    EXPECT_EQ(Effects().contour->backgroundColor, Effects().ContourArtStylesList.back()._backgroundColor);
}

TEST_F(Style, TakesItsLineColourFromTheThemeOverTheHorizon) {
    Launch();
    Choose(1);
    // Style 0 is the default and has no contour entry, so style n uses entry n - 1: style 1 chosen
    // above is entry 0.
    ContourArtStyleData& style = Effects().ContourArtStylesList[0];
    style._lineColorColorBased.a = 0.5f;
    style.takeColorFromNorthernLight = true;
    RunFrames();
    EXPECT_EQ(Effects().contour->_lineColorColorBased,
              Game().SkyboxMaterial->GetColor("_Color2").WithAlpha(0.5f));
    // Both sources are switched on now, and the theme manager has to win. In either case the alpha
    // of 0.5 stays the style's own.
    style.takeColorFromThemeManager = true;
    RunFrames();
    EXPECT_EQ(Effects().contour->_lineColorColorBased,
              Effects().themeManager->LinedThemeLineColor.WithAlpha(0.5f));
}

TEST_F(Style, EachLooksUnlikeEveryOther) {
    LaunchIntoRun();
    std::vector<Image> pictures;
    for (int style = 0; style <= Effects().GetMaxArtStyleIndex(); ++style) {
        Choose(style);
        RunFrames();
        pictures.push_back(Rendering::Screenshot());
        for (int other = 0; other < style; ++other)
            EXPECT_GT(Difference(pictures[other], pictures[style]), 0.2f) << other << " and " << style;
    }
}

TEST_F(Style, EachSettingChangesThePicture) {
    LaunchIntoRun();
    Record().antialiasing = 0;
    Choose(0);
    // The changes pile up, since none is undone, so each entry is compared with a picture taken
    // just before it and their order matters.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"bloom", [] { Record().bloom = false, Game().SetBloom(); }},
        {"aberration", [] { Record().chromaticAberration = true, Game().SetChromaticAberration(); }},
        {"shadows", [] { Record().shadowQuality = ShadowQuality::Ultra, Game().SetShadows(); }},
        {"antialiasing", [] { Record().antialiasing = 4, Choose(0); }},
        {"prediction", [] { Record().contourRoadPrediction = true, Choose(0); }},
    };
    for (const auto& [name, change] : changes) {
        const Image before = Rendering::Screenshot();
        ASSERT_EQ(Difference(before, Rendering::Screenshot()), 0) << name;
        change();
        // At 320 by 180 there are 57,600 pixels, so at least 29 of them have to differ.
        EXPECT_GT(Difference(before, Rendering::Screenshot()), 0.0005f) << name;
    }
}

TEST_F(Style, CompilesNoShaderOnceTheMenuHasShown) {
    Launch({.video = Video::Offscreen, .width = 160, .height = 90});
    engine->drawing = true;
    RunSeconds(1);
    Menus::StartInfiniteRun();
    for (int frame = 0; frame < 1200 && Screen() == ScreenType::PlayScreen; ++frame) {
        // One frame in ten is drawn and the others only simulated, so a full run of 1200 frames
        // draws 120.
        engine->drawing = frame % 10 == 0;
        RunFrames();
        ASSERT_EQ(Rendering::Statistics().shadersCompiled, 0) << frame;
    }
}

TEST_F(Style, TheDevelopmentToolsLeaveTheCameraAsTheyFoundIt) {
    LaunchIntoRun();
    Camera& camera = *CameraEffectsScript::cam;
    // The screenshot comes first because it does the drawing that the statistics then describe.
    // The count of the first call is thrown away, so the one kept comes from a second drawing of
    // the same view.
    const auto instancesDrawn = [] { return Rendering::Screenshot(), Rendering::Statistics().instances; };
    instancesDrawn();
    const int inView = instancesDrawn();
    Game().ChangeCameraFrustum();
    EXPECT_GT(instancesDrawn(), inView);
    Game().ChangeCameraFrustum();
    EXPECT_FALSE(camera.cullingMatrix);

    const unsigned mask = camera.cullingMask;
    // Bound by reference so that it follows the effect's own texture as the switch creates it and
    // lets it go; a copy would go on showing the old state.
    const auto& lights = camera.GetObject().Get<SmokeImageEffect>()->lightsTexture;
    // Taken alone, this multiplier would shrink 320 pixels to 0.032. The size expected below shows
    // that it is not the only thing that decides.
    Game().smokeCameraTransform->Get<SmokeCameraScript>()->rtSizeMultiplier = 0.0001f;
    Game().Smoke();
    instancesDrawn();
    ASSERT_TRUE(lights);
    EXPECT_EQ(lights->Size(), (PixelSize{320, 320}));
    EXPECT_NE(camera.cullingMask, mask);
    Game().Smoke();
    EXPECT_FALSE(lights);
    EXPECT_EQ(camera.cullingMask, mask);
}

TEST_F(Style, EachSmokeSwitchAloneLaysTheLightLayerOverThePicture) {
    LaunchIntoRun();
    Choose(0);
    // What the light layer holds, in the middle of the view.
    SceneObject& puff = Game().mainCameraTransform->AddChild("Puff");
    puff.layer = Layers::kSmoke;
    puff.transform.SetLocalPosition({0, 0, 3});
    puff.Add<MeshRenderer>(
        Mesh::Create({.vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .subMeshes = {{0, 1, 2}}}),
        Material::Load("lit"));
    const std::pair<const char*, void (GCtrl::*)()> switches[] = {
        {"smoke camera", &GCtrl::Smoke},
        {"smoke downsampling", &GCtrl::SmokeDownsample},
    };
    for (const auto& [name, flip] : switches) {
        const Image before = Rendering::Screenshot();
        (Game().*flip)();
        const Image composite = Rendering::Screenshot();
        EXPECT_GT(Difference(before, composite), 0.05f) << name;
        (Game().*flip)();
        // Flipping back must restore the picture exactly, or the next switch would not be tested
        // alone.
        EXPECT_EQ(Difference(before, Rendering::Screenshot()), 0) << name;
    }
}

}  // namespace
}  // namespace vantoro
