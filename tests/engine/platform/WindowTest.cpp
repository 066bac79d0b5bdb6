#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/XServer.h"

namespace vantoro {
namespace {

constexpr WindowBorders kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};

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
        const DesktopArea place = PlaceCentred(usable, size, borders);
        EXPECT_EQ(place, (DesktopArea{x, y, size.width, size.height})) << size.width << "x" << size.height;
    }
}

struct Screen {
    PixelSize size;
    bool windowManager;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.width << "x" << screen.size.height << (screen.windowManager ? " with openbox" : "");
}

/// A real window on a screen of the test's own.
class WindowOnScreen : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!XServer::Installed(GetParam().windowManager)) GTEST_SKIP() << "Xvfb or openbox is not installed";
        server.emplace(GetParam().size, GetParam().windowManager);
    }
    void TearDown() override { engine.reset(); }

    void Open(EngineOptions options) {
        options.video = Video::Window;
        engine.emplace(options);
        engine->drawing = false;
    }

    static SDL_Window* Native() { return Display::NativeWindow(); }
    static bool AppliedFullScreen() { return SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN; }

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

    static bool Inside(DesktopArea inner, DesktopArea outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    static bool Centred(DesktopArea inner, DesktopArea outer) {
        return std::abs(2 * (inner.x - outer.x) + inner.width - outer.width) <= 1 &&
               std::abs(2 * (inner.y - outer.y) + inner.height - outer.height) <= 1;
    }
    static std::string Seen() {
        const DesktopArea outer = Outer();
        return fmt::format("{}x{} at {},{} with its borders", outer.width, outer.height, outer.x, outer.y);
    }

    std::optional<XServer> server;
    std::optional<Engine> engine;
};

TEST_P(WindowOnScreen, ATurnedPhoneWindowLiesInsideItsScreen) {
    // Upright, it is too tall for these screens: its title bar is on them all the same.
    Open({.width = 720, .height = 1560, .phone = true});
    AwaitBorders();
    EXPECT_EQ(Outer().y, Usable().y) << Seen();

    Display::AllowTurns(false, false, true, true);
    RunRealSecondsUntil([&] { return Size() == PixelSize{1560, 720} && Centred(Outer(), Usable()); }, 5);
    EXPECT_EQ(Size(), (PixelSize{1560, 720}));
    EXPECT_TRUE(Inside(Outer(), Usable()) && Centred(Outer(), Usable())) << Seen();

    Display::AllowTurns(true, false, false, false);
    RunRealSecondsUntil([&] { return Size() == PixelSize{720, 1560} && Outer().y == Usable().y; }, 5);
    EXPECT_EQ(Size(), (PixelSize{720, 1560}));
    EXPECT_TRUE(Outer().y == Usable().y && Outer().x >= Usable().x) << Seen();
}

TEST_P(WindowOnScreen, OpenedFullScreenItCoversTheScreenFromTheStartAndLeavesItInsideIt) {
    const PixelSize screen = GetParam().size;
    const DesktopArea whole{0, 0, screen.width, screen.height};
    Open({.width = 1280, .height = 720, .fullScreen = true});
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
    ASSERT_TRUE(elsewhere.HasFocus());
    Display::SetFullScreen(true);
    RunRealSeconds(0.5f);
    EXPECT_TRUE(elsewhere.HasFocus());
    EXPECT_FALSE(AppliedFullScreen());
    EXPECT_TRUE(Display::FullScreen());

    SDL_RaiseWindow(Native());
    SDL_SetWindowInputFocus(Native());
    RunRealSecondsUntil([&] { return AppliedFullScreen() && Size() == GetParam().size; }, 5);
    EXPECT_TRUE(AppliedFullScreen());
    EXPECT_EQ(Size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOnScreen,
                         testing::Values(Screen{{1920, 1080}, false}, Screen{{1600, 900}, true}),
                         [](const auto& screen) {
                             return screen.param.windowManager ? "WithAWindowManager" : "Bare";
                         });

}  // namespace
}  // namespace vantoro
