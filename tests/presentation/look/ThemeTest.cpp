/*
 * Checks how the theme manager picks and blends colour themes from the difficulty, the kind of run
 * and transitions started by hand, and that the result reaches the materials of the scenery. The
 * fixture turns blending into a number that can be read: after an update, the red of the blended
 * line colour tells between which two themes it lies.
 */
#include "engine/base/Time.h"
#include "engine/render/resources/Material.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "presentation/themes/ThemeManager.h"
#include "tests/support/GameFixture.h"

namespace vantoro {
namespace {

/// Each theme's line colour is made to hold its own id in red, so the blend reads as a place among them.
class Theme : public GameFixture {
protected:
    Theme() {
        Launch();
        // Blending by hue would not move red in proportion, and the place could no longer be read
        // from it.
        Themes().UseHSBColorBlending = false;
        for (float id = 0; ColorTheme & theme : Themes().colorThemesR) theme.LinedThemeLineColor.r = id++;
        Themes().StandartModeThemeIdsArray = {0, 1, 2, 3, 4};
        Themes().ZenModeThemeIdsArray = {5, 6};
        Themes().MainMenuModeThemeIdsArray = {7, 6};
    }

    static ThemeManager& Themes() { return *Game().cameraEffectsScript->themeManager; }
    static float Place() { return Themes().LinedThemeLineColor.r; }
};

TEST_F(Theme, SpreadsASequenceEvenlyOverTheDifficulty) {
    // Five themes leave four steps, so 0.25 falls exactly on theme 1. At 0.6 the position is 2.4,
    // and the remainder is eased: 3 * 0.4^2 - 2 * 0.4^3 = 0.352, which gives 2.352.
    for (const auto& [difficulty, place] : {std::pair{0.f, 0.f}, {0.25f, 1.f}, {0.6f, 2.352f}, {1.f, 4.f}}) {
        Themes().ThemeRotation(difficulty, ThemeRotator::InfinityStandart);
        EXPECT_NEAR(Place(), place, 1e-3f) << difficulty;
    }
}

TEST_F(Theme, FollowsTheMenusAndThenEachKindOfRun) {
    RunFrames();
    EXPECT_EQ(Themes().themeRotator, ThemeRotator::MainMenu);
    EXPECT_NEAR(Place(), 7, 0.01f);

    Menus::StartInfiniteRun(InfinityMode::Standart, InitialDifficulty::Hard);
    RunFrames();
    EXPECT_NEAR(Place(), 2, 0.05f);
    Game().infinityMode = InfinityMode::Zen;
    RunFrames();
    EXPECT_NEAR(Place(), 5.5f, 0.05f);
    Game().gameMode = GameMode::Track;
    Themes().OnUpdate(0);
    EXPECT_EQ(Themes().themeRotator, ThemeRotator::Track);
    EXPECT_NEAR(Place(), 2, 0.05f) << "levels walk the endurance sequence";

    // At the bottom the wobble adds even while its wave is negative.
    Game().difficulty = 0;
    // Dividing by the game time makes speed times time equal -pi / 2, where a sine is at its
    // lowest, -1. The expected offset is still positive: 0.15 of four steps is 0.6, then eased.
    // The game time must not be 0 here.
    Themes().TrackThemeChangeSpeed = -kPi / 2 / Time::Game();
    Themes().OnUpdate(0);
    EXPECT_NEAR(Place(), ThemeManager::LerpT(4 * 0.15f), 1e-3f);
}

TEST_F(Theme, BlendsByChannelOrByHue) {
    EXPECT_EQ(Themes().LerpColor({1, 0, 0}, {0, 0, 1}, 0.5f), (Color{0.5f, 0, 0.5f}));
    Themes().UseHSBColorBlending = true;
    // By channel, red and blue meet in a dim purple; by hue, the short way round the colour circle
    // passes through full magenta.
    EXPECT_EQ(Color32::From(Themes().LerpColor({1, 0, 0}, {0, 0, 1}, 0.5f)), (Color32{255, 0, 255}));
}

TEST_F(Theme, AHandStartedTransitionWrapsAndFinishesTheOneItInterrupts) {
    const int last = static_cast<int>(Themes().colorThemesR.size()) - 1;
    Themes().TraverseThemeContinuously(-1);
    RunSeconds(1);
    // The second call comes while the first is still under way. The first is completed at once,
    // which wraps the index to the last theme, and only then does the next begin.
    Themes().TraverseThemeContinuously(-1);
    EXPECT_EQ(Themes().currentThemeIndex, last);
    RunSeconds(3.1f);
    EXPECT_EQ(Themes().currentThemeIndex, last - 1);
    EXPECT_FALSE(Themes().continuousTransitionInProgress);
}

TEST_F(Theme, ReachesTheSceneryTogetherWithTheDifficultyAndTheVehiclesPosition) {
    Menus::StartInfiniteRun(InfinityMode::Zen, InitialDifficulty::Extreme);
    RunSeconds(1);
    const Material& road = *Game().AvoidPointFractureMaterial;
    EXPECT_GT(Distance(road.GetVector("_AvoidPoint").Xyz(), Game().VehicleInitialPos), 1);
    for (const char* name :
         {"tile_glowing", "tile_decorative", "tile_decorative_glowing", "tile_decorative_reflective"})
        for (const char* property :
             {"_AvoidPoint", "_AvoidRadiusFar", "_FogColor", "_EmissionInnerShardColor"})
            EXPECT_EQ(Material::Load(name)->GetVector(property), road.GetVector(property))
                << name << property;
}

}  // namespace
}  // namespace vantoro
