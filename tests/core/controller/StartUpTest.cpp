/*
 * Starts the game, mostly through its loader scene, and checks what the player meets up to the
 * main menu and just after: the window's size and place, the focus, the fade, early keys and
 * unreadable saves. Several tests first write a record or ruin the save files, then start again
 * and run frames until GCtrl or ScreenCtrl exists. The tests on StartUpOnAScreen open a real
 * window on an X server and wait in real seconds, since a window manager answers in its own time.
 */
#include <gmock/gmock.h>

#include "core/loader/SavedWindow.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/ui/UiImage.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Pipe.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"
#include "tests/support/XServer.h"

namespace vantoro {
namespace {

using testing::ElementsAre;

/// What the player sees of the window.
struct Seen {
    PixelSize size;
    bool fullScreen;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a readable size when a match
// fails.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.size.width << "x" << seen.size.height << (seen.fullScreen ? " full screen" : "");
}

class StartUpTest : public GameFixture {
protected:
    std::string SavePath() const { return dataFolder.Path() + "s.ser"; }
    // Both files are spoilt, because a readable backup would be loaded in place of the main file.
    void RuinSaves() {
        for (const char* name : {"s.ser", "sb.ser"})
            Files::WriteAtomically(dataFolder.Path() + name, "ruined");
    }

    /// Starts the game as its main function does, from the loader scene.
    void StartAsTheGameDoes(EngineOptions options) {
        // The folder must be set before WithSavedWindow, which takes the window from the record
        // saved there.
        options.dataFolder = dataFolder.Path();
        Restart(WithSavedWindow(options));
        RegisterLoaderScene();
        RegisterMainScene({.phone = options.phone});
        Scenes::Load(kLoaderSceneName);
    }

    /// Each window that the player sees, from the first frame until a while after start-up, when the
    /// orientation and the full screen have been applied.
    std::vector<Seen> SeenWhileStarting(EngineOptions options) {
        StartAsTheGameDoes(options);
        std::vector<Seen> seen;
        const auto look = [&] {
            const Seen now{Display::NativeSize(), Display::FullScreen()};
            // Only a change adds an entry, so a list of one means that the window kept its size
            // and mode in all the frames looked at.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        };
        // Looks before any frame has run, to catch the window as it was opened.
        look();
        EXPECT_TRUE(RunUntil(
            [&] {
                look();
                return GCtrl::instance != nullptr;
            },
            5));
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            look();
        }
        return seen;
    }
};

/// The game in a real window, on a screen with a window manager.
class StartUpOnAScreen : public StartUpTest {
protected:
    void SetUp() override {
        if (!XServer::Installed(true)) GTEST_SKIP() << "Xvfb or openbox is not installed";
        screen.emplace(PixelSize{1600, 900}, true);
    }
    // The window closes before its screen goes.
    ~StartUpOnAScreen() override { engine.reset(); }

    /// A phone held as the record says, opened as the game opens it, once the menu shows and the window
    /// manager has framed the window.
    void StartPhone(Orientation orientation) {
        // This launch serves only to save a record with the wanted orientation; the start that
        // follows reads it back from the file.
        Launch({.phone = true});
        Record().screenOrientation = orientation;
        Global::Save(Game().global);
        StartAsTheGameDoes({.video = Video::Window, .width = 1560, .height = 720, .phone = true});
        engine->drawing = false;
        ASSERT_TRUE(RunUntil([] { return GCtrl::instance != nullptr; }, 5));
        RunRealSeconds(1);
    }

    /// The window lies inside the screen in the phone's shape, upright or not, and the game draws for the
    /// size that the X server gave it.
    static void ExpectInsideAndDrawnForItsSize(bool upright) {
        const XPlace place = PlaceOf(Display::NativeWindow());
        const PixelSize own{place.own.width, place.own.height};
        EXPECT_TRUE(place.outer.x >= 0 && place.outer.y >= 0 && place.outer.x + place.outer.width <= 1600 &&
                    place.outer.y + place.outer.height <= 900)
            << place.outer.width << "x" << place.outer.height << " at " << place.outer.x << ","
            << place.outer.y;
        EXPECT_EQ(own.height > own.width, upright) << own.width << "x" << own.height;
        const PixelSize shape = upright ? PixelSize{720, 1560} : PixelSize{1560, 720};
        // Compares the shapes by cross-multiplying, free of rounding. A window of 449 by 973 gives
        // 449 * 1560 - 973 * 720 = -120; the 1560 allowed is one pixel on the short side.
        EXPECT_LE(std::abs(own.width * shape.height - own.height * shape.width), 1560);
        EXPECT_EQ(Display::NativeSize(), own)
            << Display::NativeSize().width << "x" << Display::NativeSize().height;
    }

    // Members of a derived class are destroyed before those of its base, so the destructor has to
    // close the engine itself while this still exists.
    std::optional<XServer> screen;
};

TEST_F(StartUpTest, TheWindowOpensAsTheRecordLeftItAndStaysSo) {
    EXPECT_THAT(SeenWhileStarting({}), ElementsAre(Seen{{1280, 720}, true})) << "a new player";
    struct Case {
        bool phone, fullScreen;
        Orientation orientation;
        PixelSize asked, opened;
    };
    for (const auto& [phone, fullScreen, orientation, asked, opened] : {
             // A phone's size is turned to suit the record: 1560x720 asked for with Portrait opens
             // as 720x1560, and AutoLandscape does the reverse. Auto leaves the size as asked. A
             // desktop ignores the orientation, so Portrait still opens 1280x720.
             Case{false, false, Orientation::Portrait, {1280, 720}, {1280, 720}},
             Case{false, true, Orientation::Portrait, {1280, 720}, {1280, 720}},
             Case{true, false, Orientation::Portrait, {1560, 720}, {720, 1560}},
             Case{true, false, Orientation::AutoLandscape, {720, 1560}, {1560, 720}},
             Case{true, false, Orientation::Auto, {720, 1560}, {720, 1560}},
         }) {
        Launch({.phone = phone});
        Record().pcFullscreen = fullScreen;
        Record().screenOrientation = orientation;
        Global::Save(Game().global);
        EXPECT_THAT(SeenWhileStarting({.width = asked.width, .height = asked.height, .phone = phone}),
                    ElementsAre(Seen{opened, fullScreen && !phone}))
            << (phone ? "phone, " : "desktop, ") << NameOf(orientation);
    }
    RuinSaves();
    EXPECT_THAT(SeenWhileStarting({.width = 720, .height = 1560, .phone = true}),
                ElementsAre(Seen{{720, 1560}, false}))
        << "unreadable saves, on the failed-load screen";
}

TEST_F(StartUpOnAScreen, AWindowThePlayerGoesToWhileTheGameLoadsKeepsTheFocus) {
    StartAsTheGameDoes({.video = Video::Window});
    engine->drawing = false;
    // Gives the game's window time to open before another one takes the focus.
    RunRealSeconds(0.5f);
    const OtherWindow elsewhere;
    ASSERT_TRUE(elsewhere.HasFocus());

    ASSERT_TRUE(RunUntil([] { return ScreenCtrl::instance && Screen() == ScreenType::MainMenuScreen; }, 5));
    RunRealSeconds(1);
    EXPECT_TRUE(elsewhere.HasFocus());
    EXPECT_EQ(PlaceOf(Display::NativeWindow()).own, (DesktopArea{0, 0, 1600, 900})) << "a new player's";
}

TEST_F(StartUpOnAScreen, APhoneHeldUprightOpensInsideAScreenShorterThanIt) {
    StartPhone(Orientation::Portrait);
    ExpectInsideAndDrawnForItsSize(true);
}

TEST_F(StartUpOnAScreen, AMaximisedPhoneTurnedInTheSettingsTurnsAsTheRecordSays) {
    StartPhone(Orientation::AutoLandscape);
    Menus::AnswerConsent();
    MaximiseFromOutside(Display::NativeWindow());
    // The window manager resizes in its own time, so the width is polled until it fills the
    // screen.
    ASSERT_TRUE(RunRealSecondsUntil([] { return PlaceOf(Display::NativeWindow()).own.width == 1600; }, 5));
    RunRealSeconds(0.5f);

    Menus::Click(Screens().SettingsButton);
    Menus::Click("Portrait");
    RunRealSeconds(1);
    EXPECT_EQ(Record().screenOrientation, Orientation::Portrait);
    // The maximised window was wider than high, so passing here means that the turn also undid the
    // maximising.
    ExpectInsideAndDrawnForItsSize(true);
    Menus::Click("Back");
}

TEST_F(StartUpTest, TheLoaderShowsItsProgressAndFadesBeforeTheGameStarts) {
    RegisterLoaderScene();
    RegisterMainScene({});
    Scenes::Load(kLoaderSceneName);
    const Ref<MainSceneLoader> loader = Scenes::Find("Loader")->Get<MainSceneLoader>();
    RunFrames(2);
    EXPECT_TRUE(FindLabel("%") && !FindLabel("100%"));

    ASSERT_TRUE(RunUntil([] { return FindLabel("100%"); }, 1));
    RunSeconds(0.5f);
    // Half a second after 100% the fade is half done, so it takes about one second; the 0.6 s that
    // follow go just past its end.
    EXPECT_NEAR(loader->imageFade->color.a, 0.5f, 0.05f);
    EXPECT_FALSE(GCtrl::instance);

    RunSeconds(0.6f);
    // A Ref turns false once its object is destroyed, so the loader is gone by now.
    EXPECT_FALSE(loader);
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);
}

TEST_F(StartUpTest, KeysGivenWhileTheLoaderShowsDoNotReachTheMainMenu) {
    RegisterLoaderScene();
    RegisterMainScene({});
    Scenes::Load(kLoaderSceneName);
    const Ref<MainSceneLoader> loader = Scenes::Find("Loader")->Get<MainSceneLoader>();
    // Once the fade is opaque the loader is about to hand over, and the taps below cover that
    // moment frame by frame.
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

    // The same key now quits, which shows that the earlier taps were dropped and not merely
    // without effect on this menu.
    PlayerInput::Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(engine->Quitting());
}

TEST_F(StartUpTest, TheLoaderFinishesWhileTheWindowIsAway) {
    RegisterLoaderScene();
    RegisterMainScene({});
    // The focus goes before the loader scene is loaded, so the whole of the loading runs with the
    // window away.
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
    // Neither a second try at the ruined files nor a gift of diamonds may leave this screen or
    // write over them.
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
    // Opening a named pipe for writing normally blocks until somebody reads from it, so an
    // analytics writer that simply opened this one would stop the start-up.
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
    // The German save is set aside first, then both files are ruined so that the launch fails.
    // Only the main file is put back, and the label proves that its language is applied without
    // another launch.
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
