/*
 * Checks the window's size and place in two ways: the arithmetic of FitInside and PlaceCentred
 * against worked tables, and then a running Engine on an X server that each test starts for
 * itself. The window tests ask for a change through Display or from outside, run real time until
 * the window shows it, and then assert the same state, so that a wait that ran out shows as a
 * failure with its message. They compare three views that can differ for a while: where PlaceOf
 * finds the window, what SDL reports, and the size that Display gives to the game.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/XServer.h"

namespace vantoro {

// GoogleTest finds this by argument-dependent lookup in the namespace of PixelSize, so it has to
// stand outside the unnamed namespace, where that lookup would miss it.
void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

namespace {

// Takes 2 from the width and 25 from the height: a usable 1600x900 leaves 1598x875 for the window
// itself.
constexpr WindowBorders kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};

// Sizes are without borders, while the usable area has to hold the borders too. The tighter side
// decides, and the other follows from the shape, rounded down: 720x1560 in 1080 of height is 720 *
// 1080 / 1560 = 498.46, so 498 wide.
TEST(WindowPlace, FitsAWindowTooLargeForItsScreenInItsOwnShape) {
    struct Case {
        PixelSize size;
        DesktopArea usable;
        WindowBorders borders;
        PixelSize fitted;
    };
    for (const auto& [size, usable, borders, fitted] : {
             // A window that fits with room to spare keeps its size; fitting never enlarges it.
             Case{{1560, 720}, {0, 0, 1920, 1080}, {}, {1560, 720}},
             Case{{720, 1560}, {0, 0, 1920, 1080}, {}, {498, 1080}},
             // 875 high with its borders, and 720 / 1560 of that wide, rounded down.
             Case{{720, 1560}, {0, 0, 1600, 900}, kTitleBar, {403, 875}},
             Case{{720, 1560}, {0, 0, 1024, 600}, {}, {276, 600}},
             // Below a panel, too tall for it, then too wide for it.
             Case{{1920, 1080}, {0, 30, 1600, 870}, kTitleBar, {1502, 845}},
             Case{{1600, 845}, {0, 30, 1600, 870}, kTitleBar, {1598, 843}},
             // Exactly as large as the room.
             Case{{1598, 875}, {0, 0, 1600, 900}, kTitleBar, {1598, 875}},
             // A display that SDL cannot measure leaves it as it is.
             Case{{720, 1560}, {}, {}, {720, 1560}},
         }) {
        const PixelSize got = FitInside(size, usable, borders);
        EXPECT_EQ(got, fitted) << size.width << "x" << size.height << " in " << usable.width << "x"
                               << usable.height << ": " << got.width << "x" << got.height;
    }
}

// The expected x and y are the corner of the window inside its borders, which is why the borders'
// left and top are added. Below a panel, 1600x720 lands at y = 30 + (870 - 745) / 2 + 20 = 112.
// Its 1602 with borders is wider than the screen, so it starts at the left edge, at x = 0 + 1.
TEST(WindowPlace, CentresAWindowAndKeepsItsTitleBarOnTheScreen) {
    struct Case {
        DesktopArea usable;
        PixelSize size;
        WindowBorders borders;
        int x, y;
    };
    for (const auto& [usable, size, borders, x, y] : {
             Case{{0, 0, 1920, 1080}, {1560, 720}, {}, 180, 180},
             // Centred borders and all: (1600 - 1562) / 2 + 1, (900 - 745) / 2 + 20.
             Case{{0, 0, 1600, 900}, {1560, 720}, kTitleBar, 20, 97},
             // Too tall to fit: the top of the screen.
             Case{{0, 0, 1920, 1080}, {720, 1560}, {}, 600, 0},
             Case{{0, 0, 1600, 900}, {720, 1560}, kTitleBar, 440, 20},
             // Too wide with its borders, below a panel.
             Case{{0, 30, 1600, 870}, {1600, 720}, kTitleBar, 1, 112},
             // On the second display.
             Case{{1920, 0, 1280, 1024}, {1280, 720}, {}, 1920, 152},
         }) {
        // Placing leaves the size alone, even where it is too large for the screen; shrinking is
        // left to FitInside.
        const DesktopArea place = PlaceCentred(usable, size, borders);
        EXPECT_EQ(place, (DesktopArea{x, y, size.width, size.height})) << size.width << "x" << size.height;
    }
}

struct Screen {
    PixelSize size;
    bool windowManager;
};

// Found by the same lookup as the one above, but Screen lives in the unnamed namespace, so this
// one belongs here beside it.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.width << "x" << screen.size.height << (screen.windowManager ? " with openbox" : "");
}

/// A real window on a screen of the test's own.
class WindowOnScreen : public testing::TestWithParam<Screen> {
protected:
    // Skipping returns from here before there is a server, and the test body does not run.
    // TearDown still does, and resetting an empty engine is harmless.
    void SetUp() override {
        if (!XServer::Installed(GetParam().windowManager)) GTEST_SKIP() << "Xvfb or openbox is not installed";
        server.emplace(GetParam().size, GetParam().windowManager);
    }
    // The engine goes while the X server that its window is on still runs.
    void TearDown() override { engine.reset(); }

    void Open(EngineOptions options) {
        options.video = Video::Window;
        engine.emplace(options);
        engine->drawing = false;
    }

    static SDL_Window* Native() { return Display::NativeWindow(); }
    // The mode the window really has according to SDL, not the one that was asked for. The bit is
    // also part of SDL_WINDOW_FULLSCREEN_DESKTOP, so either kind of full screen counts.
    static bool AppliedFullScreen() { return SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN; }

    // Read through PlaceOf and not from Display, so that comparing it with Display::NativeSize()
    // tests something.
    static PixelSize Size() {
        const DesktopArea own = PlaceOf(Native()).own;
        return {own.width, own.height};
    }
    /// The window with its borders.
    static DesktopArea Outer() { return PlaceOf(Native()).outer; }

    static DesktopArea Usable() {
        SDL_Rect usable;
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Native()), &usable);
        return {usable.x, usable.y, usable.w, usable.h};
    }

    /// Until SDL knows the borders that the window manager has given the window, as the game would long
    /// before the player asks for a change.
    void AwaitBorders() {
        // Two things have to agree: the window is framed exactly when there is a window manager,
        // and SDL's top border equals the real distance between the two corners. On the bare
        // screen both hold with no borders at all, so there this does not wait for any other
        // change.
        RunRealSecondsUntil(
            [&] {
                const XPlace place = PlaceOf(Native());
                int top = 0;
                SDL_GetWindowBordersSize(Native(), &top, nullptr, nullptr, nullptr);
                const bool framed = place.outer != place.own;
                return framed == GetParam().windowManager && top == place.own.y - place.outer.y;
            },
            5);
    }

    // Touching edges count as inside, so a window that fills the usable area exactly passes.
    static bool Inside(DesktopArea inner, DesktopArea outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    static bool IsUpright(PixelSize size) { return size.height > size.width; }
    /// Within a pixel.
    static bool SameShape(PixelSize size, PixelSize shape) {
        // Compares cross products to stay in whole numbers. For 498x1080 against 720x1560, 498 *
        // 1560 and 1080 * 720 differ by 720, within the 1560 allowed, which is what one pixel of
        // width is worth.
        return std::abs(size.width * shape.height - size.height * shape.width) <=
               std::max(shape.width, shape.height);
    }
    /// As a player does by double-clicking the title bar, long before asking for anything more: until SDL has
    /// heard of it too.
    void Maximise() {
        MaximiseFromOutside(Native());
        // The three arrive separately: the real place, SDL's flag, and the size that Display has
        // taken over. A test that went on after the first would ask for its change from a
        // half-finished state.
        RunRealSecondsUntil(
            [&] {
                return Outer() == Usable() && (SDL_GetWindowFlags(Native()) & SDL_WINDOW_MAXIMIZED) &&
                       Display::NativeSize() == Size();
            },
            5);
        ASSERT_EQ(Outer(), Usable()) << Seen();
    }
    static bool Centred(DesktopArea inner, DesktopArea outer) {
        // Doubled so that no half pixel is lost to division. A height of 745 in 900 at y = 77
        // gives 154 + 745 - 900 = -1, as near to the middle as whole pixels allow.
        return std::abs(2 * (inner.x - outer.x) + inner.width - outer.width) <= 1 &&
               std::abs(2 * (inner.y - outer.y) + inner.height - outer.height) <= 1;
    }
    static std::string Seen() {
        const DesktopArea outer = Outer();
        return fmt::format("{}x{} at {},{} with its borders", outer.width, outer.height, outer.x, outer.y);
    }

    // Declared before the engine, so that it is also destroyed after it.
    std::optional<XServer> server;
    std::optional<Engine> engine;
};

TEST_P(WindowOnScreen, AnUprightPhoneWindowTallerThanItsScreenFitsItInItsShape) {
    Open({.width = 720, .height = 1560, .phone = true});
    AwaitBorders();
    RunRealSecondsUntil([&] { return Inside(Outer(), Usable()); }, 5);
    const PixelSize fitted = Size();
    EXPECT_TRUE(Inside(Outer(), Usable())) << Seen();
    EXPECT_TRUE(SameShape(fitted, {720, 1560})) << fitted.width << "x" << fitted.height;
    // Height is the tighter side on both screens, so the window with its borders has to fill it to
    // the pixel.
    EXPECT_EQ(Outer().height, Usable().height) << "as large as fits";
    EXPECT_EQ(Display::NativeSize(), fitted) << "what the game draws for";

    // Turning the fitted size would give a smaller window; 1560x720 shows that the size from the
    // options is what gets turned.
    Display::AllowTurns(false, false, true, true);
    RunRealSecondsUntil([&] { return Size() == PixelSize{1560, 720} && Centred(Outer(), Usable()); }, 5);
    EXPECT_EQ(Size(), (PixelSize{1560, 720})) << "the phone's own size, turned, where it fits";
    EXPECT_TRUE(Inside(Outer(), Usable()) && Centred(Outer(), Usable())) << Seen();

    Display::AllowTurns(true, false, false, false);
    RunRealSecondsUntil([&] { return Size() == fitted && Centred(Outer(), Usable()); }, 5);
    EXPECT_EQ(Size(), fitted);
    EXPECT_TRUE(Inside(Outer(), Usable()) && Centred(Outer(), Usable())) << Seen();
    EXPECT_EQ(Display::NativeSize(), Size());
}

/// Only a window manager maximises a window.
using MaximisedWindowOnScreen = WindowOnScreen;

TEST_P(MaximisedWindowOnScreen, DrawsForItsRealSizeWhenItTurns) {
    Open({.width = 1560, .height = 720, .phone = true});
    AwaitBorders();
    Maximise();

    Display::AllowTurns(true, false, false, false);
    RunRealSecondsUntil([&] { return IsUpright(Size()) && Inside(Outer(), Usable()); }, 5);
    // Long enough for the window manager to have refused a size, had it been asked while maximised.
    RunRealSeconds(0.5f);
    EXPECT_TRUE(IsUpright(Size())) << Seen();
    EXPECT_TRUE(SameShape(Size(), {720, 1560})) << Seen();
    EXPECT_TRUE(Inside(Outer(), Usable())) << Seen();
    EXPECT_EQ(Display::NativeSize(), Size()) << "what the game draws for";
    EXPECT_TRUE(IsPortrait(Display::Turn()));
}

TEST_P(MaximisedWindowOnScreen, APhoneHeldUprightStaysUprightWhenThePlayerMaximisesIt) {
    Open({.width = 720, .height = 1560, .phone = true});
    Display::AllowTurns(true, false, false, false);
    AwaitBorders();
    RunRealSecondsUntil([&] { return IsUpright(Size()) && Inside(Outer(), Usable()); }, 5);
    const PixelSize held = Size();

    // Not through Maximise(), which waits for the window to fill the screen and asserts it, a
    // state that this window is expected to leave by itself.
    MaximiseFromOutside(Native());
    // Long enough for the window manager to maximise it and for SDL to hear of it.
    RunRealSeconds(1.5f);
    // This held before the maximising too, so without the wait above it could pass before anything
    // had happened.
    RunRealSecondsUntil([&] { return Size() == held && Inside(Outer(), Usable()); }, 5);
    EXPECT_EQ(Size(), held) << Seen();
    EXPECT_TRUE(Inside(Outer(), Usable())) << Seen();
    EXPECT_EQ(Display::NativeSize(), Size()) << "what the game draws for";
    EXPECT_EQ(Display::Turn(), ScreenTurn::Portrait);
}

TEST_P(MaximisedWindowOnScreen, LiesInsideItsScreenWhenItComesBackFromFullScreen) {
    // As a new player's window opens.
    Open({.fullScreen = true});
    RunRealSecondsUntil([&] { return AppliedFullScreen(); }, 5);
    Display::SetFullScreen(false);
    AwaitBorders();
    Maximise();
    Display::SetFullScreen(true);
    // The flag alone is not enough, as the size may follow later.
    RunRealSecondsUntil([&] { return AppliedFullScreen() && Size() == GetParam().size; }, 5);
    ASSERT_TRUE(AppliedFullScreen());
    // As a player plays a while, long enough for SDL to hear what the window manager made of it.
    RunRealSeconds(1);

    Display::SetFullScreen(false);
    RunRealSecondsUntil([&] { return !AppliedFullScreen() && Inside(Outer(), Usable()); }, 5);
    // Gives a late change time to arrive, so that the checks below see a place that lasts.
    RunRealSeconds(0.5f);
    EXPECT_FALSE(AppliedFullScreen());
    EXPECT_TRUE(Inside(Outer(), Usable())) << Seen();
    EXPECT_EQ(Display::NativeSize(), Size()) << "what the game draws for";
}

TEST_P(WindowOnScreen, OpenedFullScreenItCoversTheScreenFromTheStartAndLeavesItInsideIt) {
    const PixelSize screen = GetParam().size;
    const DesktopArea whole{0, 0, screen.width, screen.height};
    Open({.width = 1280, .height = 720, .fullScreen = true});
    // Checked straight after opening, before any waiting, so a window that began at 1280x720 and
    // grew later would fail.
    EXPECT_EQ(Size(), screen);
    EXPECT_EQ(Display::NativeSize(), screen);
    RunRealSecondsUntil([&] { return AppliedFullScreen() && Outer() == whole; }, 5);
    EXPECT_TRUE(AppliedFullScreen());
    EXPECT_EQ(Outer(), whole) << Seen() << ", where full screen has none";

    Display::SetFullScreen(false);
    AwaitBorders();
    RunRealSecondsUntil([&] { return Size() == PixelSize{1280, 720} && Inside(Outer(), Usable()); }, 5);
    EXPECT_EQ(Size(), (PixelSize{1280, 720}));
    EXPECT_TRUE(Inside(Outer(), Usable())) << Seen();
}

TEST_P(WindowOnScreen, AWindowThatIsNotInFrontChangesItsModeWhenThePlayerComesBack) {
    Open({});
    AwaitBorders();
    const OtherWindow elsewhere;
    // Without this the test would prove nothing, as the window would still be in front.
    ASSERT_TRUE(elsewhere.HasFocus());
    Display::SetFullScreen(true);
    RunRealSeconds(0.5f);
    EXPECT_TRUE(elsewhere.HasFocus());
    EXPECT_FALSE(AppliedFullScreen());
    // The request is remembered, and Display reports it, while SDL's flag shows that it has not
    // been applied yet.
    EXPECT_TRUE(Display::FullScreen());

    SDL_RaiseWindow(Native());
    // Sets the focus directly as well, since the bare screen has no window manager to hand it
    // over.
    SDL_SetWindowInputFocus(Native());
    RunRealSecondsUntil([&] { return AppliedFullScreen() && Size() == GetParam().size; }, 5);
    EXPECT_TRUE(AppliedFullScreen());
    EXPECT_EQ(Size(), GetParam().size);
}

// The names have to differ within a suite, so a further screen with the same windowManager value
// would need another way of naming.
INSTANTIATE_TEST_SUITE_P(Screens, WindowOnScreen,
                         testing::Values(Screen{{1920, 1080}, false}, Screen{{1600, 900}, true}),
                         [](const auto& screen) {
                             return screen.param.windowManager ? "WithAWindowManager" : "Bare";
                         });

// The alias shares the fixture but is a suite of its own to GoogleTest, which lets it leave out
// the bare screen. Its constant name works for a single screen only.
INSTANTIATE_TEST_SUITE_P(Screens, MaximisedWindowOnScreen, testing::Values(Screen{{1600, 900}, true}),
                         [](const auto&) { return "WithAWindowManager"; });

}  // namespace
}  // namespace vantoro
