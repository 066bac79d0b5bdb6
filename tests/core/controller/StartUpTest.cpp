#include <gmock/gmock.h>

#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/ui/UiImage.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Pipe.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"

namespace vantoro {
namespace {

class StartUpTest : public GameFixture {
protected:
    std::string SavePath() const { return dataFolder.Path() + "s.ser"; }
    void RuinSaves() {
        for (const char* name : {"s.ser", "sb.ser"})
            Files::WriteAtomically(dataFolder.Path() + name, "ruined");
    }
};

TEST_F(StartUpTest, TheLoaderShowsItsProgressAndFadesBeforeTheGameStarts) {
    RegisterLoaderScene();
    RegisterMainScene({});
    Scenes::Load(kLoaderSceneName);
    const Ref<MainSceneLoader> loader = Scenes::Find("Loader")->Get<MainSceneLoader>();
    RunFrames(2);
    EXPECT_TRUE(FindLabel("%") && !FindLabel("100%"));

    ASSERT_TRUE(RunUntil([] { return FindLabel("100%"); }, 1));
    RunSeconds(0.5f);
    EXPECT_NEAR(loader->imageFade->color.a, 0.5f, 0.05f);
    EXPECT_FALSE(GCtrl::instance);

    RunSeconds(0.6f);
    EXPECT_FALSE(loader);
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);
}

TEST_F(StartUpTest, KeysGivenWhileTheLoaderShowsDoNotReachTheMainMenu) {
    RegisterLoaderScene();
    RegisterMainScene({});
    Scenes::Load(kLoaderSceneName);
    const Ref<MainSceneLoader> loader = Scenes::Find("Loader")->Get<MainSceneLoader>();
    ASSERT_TRUE(RunUntil([&] { return loader->imageFade->color.a >= 1; }, 3));
    // Up to the frame that opens the menu, and one given while that frame was being made.
    while (!GCtrl::instance) {
        PlayerInput::Tap(Key::Escape);
        RunFrames(1);
    }
    PlayerInput::Tap(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(engine->Quitting());
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);

    PlayerInput::Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(engine->Quitting());
}

TEST_F(StartUpTest, TheLoaderFinishesWhileTheWindowIsAway) {
    RegisterLoaderScene();
    RegisterMainScene({});
    PlayerInput::ChangeWindow(PlayerInput::WindowChange::FocusLost);
    Scenes::Load(kLoaderSceneName);
    EXPECT_TRUE(RunUntil([] { return ScreenCtrl::instance && Screen() == ScreenType::MainMenuScreen; }, 5));
    EXPECT_TRUE(engine->Stopped());

    PlayerInput::ChangeWindow(PlayerInput::WindowChange::FocusGained);
    Menus::StartInfiniteRun();
    RunSeconds(1);
    EXPECT_GT(Game().distanceTravelled, 5);
}

TEST_F(StartUpTest, UnreadableSavesStayUntouchedUntilThePlayerReplacesThem) {
    RuinSaves();
    Launch();
    ASSERT_EQ(Screen(), ScreenType::FailedToLoadSettingsScreen);
    Game().TryLoadSettingsAgainButtonTouched();
    Game().AddDiamondsPerV();
    EXPECT_EQ(Screen(), ScreenType::FailedToLoadSettingsScreen);
    EXPECT_EQ(Files::Read(SavePath()), "ruined");

    Game().CreateNewSettingsButtonTouched();
    EXPECT_TRUE(Game().hoverCarControlCustom3);
    TakeErrors();
    Launch();
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);
}

TEST_F(StartUpTest, APipeInPlaceOfTheAnalyticsFileHoldsNothingUp) {
    const Pipe pipe(dataFolder.Path() + "analytics.jsonl");
    RegisterLoaderScene();
    RegisterMainScene({});
    Scenes::Load(kLoaderSceneName);
    EXPECT_TRUE(RunUntil([] { return ScreenCtrl::instance && Screen() == ScreenType::MainMenuScreen; }, 5));
    EXPECT_FALSE(pipe.Fed());
}

TEST_F(StartUpTest, TryingAgainTakesTheRecordsLanguage) {
    Launch();
    Record().language = Language::DE;
    Global::Save(Game().global);
    const std::string german = Files::Read(SavePath());
    RuinSaves();
    Launch();
    Files::WriteAtomically(SavePath(), german);
    Game().TryLoadSettingsAgainButtonTouched();
    RunFrames(2);
    EXPECT_TRUE(FindLabel("SPIELEN"));
    TakeErrors();
}

TEST_F(StartUpTest, OnADesktopTheCursorHidesAndAGamepadPausesTheRun) {
    Launch();
    Menus::StartInfiniteRun();
    EXPECT_TRUE(Display::CursorVisible());
    RunSeconds(3.1f);
    EXPECT_FALSE(Display::CursorVisible());

    const VirtualGamepad gamepad;
    PlayerInput::MoveMouse({5, 5});
    RunFrames(2);
    EXPECT_TRUE(Display::CursorVisible());
    EXPECT_EQ(Screen(), ScreenType::PlayPausedScreen);
}

}  // namespace
}  // namespace vantoro
