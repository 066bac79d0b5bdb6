#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/platform/Window.h"

namespace vantoro {
namespace {

constexpr DesktopArea kUsable{0, 0, 1600, 900};
constexpr WindowBorders kFramed{.top = 20, .left = 1, .bottom = 5, .right = 1};
// A maximised window keeps only its title bar.
constexpr WindowBorders kMaximisedFrame{.top = 20};
constexpr double kFrame = 1.0 / 60;

/// A window manager that carries out each request, and each of its own changes, after a delay of its choosing
/// and in any order, and an SDL that reports each step as it sees it. Seeded, so that every order repeats.
class ShuffledDesktop : public WindowSystem {
public:
    ShuffledDesktop(unsigned seed, PixelSize opened) : random(seed) {
        const PixelSize fitted = FitInside(opened, kUsable, {});
        own = PlaceCentred(kUsable, fitted, {});
        // A window manager frames a new window where it asked to be, borders and all.
        Later([this] {
            own.x += kFramed.left, own.y += kFramed.top;
            FrameLater();
        });
    }

    State Flags() const override {
        return {.maximised = maximised, .fullScreen = fullScreen, .focused = true};
    }
    DesktopArea Place() const override { return own; }
    PixelSize DrawableSize() const override { return {own.width, own.height}; }
    WindowBorders Borders() const override { return borders; }
    DesktopArea Usable() const override { return kUsable; }
    DesktopArea Screen() const override { return kUsable; }
    double Seconds() const override { return now; }

    void SetSize(PixelSize size) override {
        // Applied at the corner where the window is when the window manager gets to it; refused while it is
        // maximised.
        Later([this, size] {
            if (!maximised) own.width = size.width, own.height = size.height;
        });
    }
    void SetPosition(int x, int y) override {
        Later([this, x, y] {
            if (!maximised) own.x = x, own.y = y;
        });
    }
    void Restore() override {
        Later([this] {
            if (!std::exchange(maximised, false)) return;
            own = beforeMaximised;
            FrameLater();
        });
    }
    void Maximise() override {
        Later([this] {
            if (std::exchange(maximised, true)) return;
            beforeMaximised = own;
            own = {kUsable.x, kUsable.y + kMaximisedFrame.top, kUsable.width,
                   kUsable.height - kMaximisedFrame.top};
            FrameLater();
        });
    }
    bool SetFullScreen(bool on) override {
        Later([this, on] {
            if (std::exchange(fullScreen, on) == on) return;
            if (on) beforeFullScreen = own, own = kUsable, borders = {};
            if (!on) own = beforeFullScreen, FrameLater();
        });
        return true;
    }

    /// What the player does, through the window manager, as the game runs.
    void Player(std::function<void()> change) {
        change();
        ++changes;
    }
    void DragTo(int x, int y) {
        Player([&] { own.x = x, own.y = y; });
    }
    void DragEdgesTo(PixelSize size) {
        Player([&] { own.width = size.width, own.height = size.height; });
    }

    /// Runs the frames of `seconds`, each carrying out what is due and reporting it. Whether the window
    /// manager had anything left to do at the end.
    bool Run(Window& window, double seconds) {
        for (double end = now + seconds; now < end; now += kFrame) {
            std::vector<std::function<void()>> due;
            std::erase_if(pending, [&](Pending& step) {
                if (step.at > now) return false;
                due.push_back(std::move(step.change));
                return true;
            });
            std::ranges::shuffle(due, random);
            for (auto& change : due) change(), ++changes;
            for (; changes > 0; --changes) Report(window);
            window.AfterEvents();
        }
        return !pending.empty();
    }

    DesktopArea Outer() const {
        return {own.x - borders.left, own.y - borders.top, own.width + borders.left + borders.right,
                own.height + borders.top + borders.bottom};
    }
    PixelSize Size() const { return {own.width, own.height}; }
    bool maximised = false, fullScreen = false;

private:
    struct Pending {
        double at;
        std::function<void()> change;
    };
    /// SDL learns of the borders a while after they change, but as they are then.
    void FrameLater() {
        Later([this] { borders = fullScreen ? WindowBorders{} : maximised ? kMaximisedFrame : kFramed; });
    }
    /// Up to half a second later, as a starved window manager would.
    void Later(std::function<void()> change) {
        pending.push_back({now + std::uniform_int_distribution(0, 30)(random) * kFrame, std::move(change)});
    }
    static void Report(Window& window) {
        for (const Uint8 kind : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MOVED}) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = kind;
            event.window.windowID = window.Id();
            window.OnEvent(event);
        }
    }

    std::mt19937 random;
    double now = 0;
    DesktopArea own, beforeMaximised, beforeFullScreen;
    WindowBorders borders;
    std::vector<Pending> pending;
    int changes = 0;
};

bool Inside(DesktopArea inner, DesktopArea outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Centred(DesktopArea inner, DesktopArea outer) {
    return std::abs(2 * (inner.x - outer.x) + inner.width - outer.width) <= 1 &&
           std::abs(2 * (inner.y - outer.y) + inner.height - outer.height) <= 1;
}

std::string Seen(const ShuffledDesktop& desktop) {
    const DesktopArea outer = desktop.Outer();
    return fmt::format("{}x{} at {},{} with its borders", outer.width, outer.height, outer.x, outer.y);
}

constexpr int kSeeds = 300;

struct Opened {
    std::unique_ptr<Window> window;
    ShuffledDesktop* desktop;
};

Opened Open(unsigned seed, PixelSize size) {
    auto desktop = std::make_unique<ShuffledDesktop>(seed, size);
    ShuffledDesktop* shown = desktop.get();
    auto window = std::make_unique<Window>(
        EngineOptions{.width = size.width, .height = size.height, .phone = true}, std::move(desktop));
    return {std::move(window), shown};
}

/// Where it settles, it stays settled: long after the window manager has done all it was asked.
void ExpectSettled(Opened& opened, PixelSize fitted, unsigned seed) {
    EXPECT_FALSE(opened.desktop->Run(*opened.window, 6)) << seed;
    const ShuffledDesktop& desktop = *opened.desktop;
    EXPECT_EQ(desktop.Size(), fitted) << seed << ": " << Seen(desktop);
    EXPECT_TRUE(Inside(desktop.Outer(), kUsable) && Centred(desktop.Outer(), kUsable))
        << seed << ": " << Seen(desktop);
    EXPECT_EQ(opened.window->pixels, desktop.Size()) << seed << ": what the game draws for";
}

// The upright phone that the player maximises and then holds upright in the settings: the window manager
// restores it to its old size, reports that on the way, and frames it again, in whatever order.
TEST(WindowSettling, AMaximisedPhoneTurnedUprightSettlesInsideItsScreenWhateverOrderTheChangesCome) {
    const PixelSize upright = FitInside({720, 1560}, kUsable, kFramed);
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        Opened opened = Open(seed, {1560, 720});
        ExpectSettled(opened, {1560, 720}, seed);
        opened.desktop->Maximise();
        opened.desktop->Run(*opened.window, 1);
        ASSERT_TRUE(opened.desktop->maximised);

        opened.window->AllowTurns({true, false, false, false});
        ExpectSettled(opened, upright, seed);
        EXPECT_EQ(opened.window->turn, ScreenTurn::Portrait) << seed;

        // And back, from the phone's own size rather than from any seen on the way.
        opened.window->AllowTurns({false, false, true, true});
        ExpectSettled(opened, {1560, 720}, seed);
        if (testing::Test::HasFailure()) break;
    }
}

TEST(WindowSettling, AnUprightPhoneTallerThanItsScreenOpensInsideIt) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        Opened opened = Open(seed, {720, 1560});
        opened.window->AllowTurns({true, false, false, false});
        ExpectSettled(opened, FitInside({720, 1560}, kUsable, kFramed), seed);
        if (testing::Test::HasFailure()) break;
    }
}

// The window manager gives a maximised window the screen's shape; a phone held upright gets its own back.
TEST(WindowSettling, APhoneHeldUprightThatThePlayerMaximisesSettlesInItsShape) {
    const PixelSize upright = FitInside({720, 1560}, kUsable, kFramed);
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        Opened opened = Open(seed, {720, 1560});
        opened.window->AllowTurns({true, false, false, false});
        ExpectSettled(opened, upright, seed);
        opened.desktop->Maximise();
        ExpectSettled(opened, upright, seed);
        EXPECT_FALSE(opened.desktop->maximised) << seed;
        if (testing::Test::HasFailure()) break;
    }
}

TEST(WindowSettling, AWindowBackFromFullScreenSettlesInsideItsScreen) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        Opened opened = Open(seed, {1280, 720});
        ExpectSettled(opened, {1280, 720}, seed);
        opened.window->SetFullScreen(true);
        opened.desktop->Run(*opened.window, 2);
        ASSERT_TRUE(opened.desktop->fullScreen);
        opened.window->SetFullScreen(false);
        ExpectSettled(opened, {1280, 720}, seed);
        if (testing::Test::HasFailure()) break;
    }
}

// Once it has settled, the window is the player's: dragged partly off the screen it stays there, and a size
// that the player gives it is theirs, but only in the shape that the phone is held in.
TEST(WindowSettling, APlayersDragStaysButAShapeThePhoneIsNotHeldInDoesNot) {
    const PixelSize upright = FitInside({720, 1560}, kUsable, kFramed);
    for (unsigned seed = 0; seed < 40; ++seed) {
        Opened opened = Open(seed, {720, 1560});
        opened.window->AllowTurns({true, false, false, false});
        ExpectSettled(opened, upright, seed);
        ShuffledDesktop& desktop = *opened.desktop;

        desktop.DragTo(1400, -100);
        desktop.Run(*opened.window, 6);
        EXPECT_EQ(desktop.Place().x, 1400) << seed;
        EXPECT_EQ(desktop.Place().y, -100) << seed;
        // Only moved, it turns from the phone's own size, not from the one that it was fitted to.
        opened.window->AllowTurns({false, false, true, true});
        ExpectSettled(opened, {1560, 720}, seed);
        opened.window->AllowTurns({true, false, false, false});
        ExpectSettled(opened, upright, seed);

        desktop.DragTo(200, 21);
        desktop.DragEdgesTo({300, 600});
        desktop.Run(*opened.window, 6);
        EXPECT_EQ(desktop.Size(), (PixelSize{300, 600})) << seed;

        desktop.DragEdgesTo({700, 450});
        ExpectSettled(opened, {300, 600}, seed);
        EXPECT_EQ(opened.window->turn, ScreenTurn::Portrait) << seed;
        if (testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace vantoro
