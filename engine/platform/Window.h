#pragma once

#include <array>

#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/platform/WindowSystem.h"

namespace vantoro {

/// Where a window whose own area is `size` goes on a display whose free area (without panels and docks) is
/// `usable`: centred on it, borders and all, and so inside it along each axis where it fits. Along an axis
/// where it does not, it starts at the area's start, so that its title bar stays in reach.
DesktopArea PlaceCentred(DesktopArea usable, PixelSize size, WindowBorders borders);

/// The size of a window asked to be `size`, so that it fits `usable` with its borders: the same where it
/// does, else the largest of the same shape that does, to within a pixel. An area not known (of no size)
/// leaves it as it is.
PixelSize FitInside(PixelSize size, DesktopArea usable, WindowBorders borders);

/// SDL's lifetime, and the window with its GL context when there is video. The game uses Display.
class Window {
public:
    explicit Window(const EngineOptions& options);
    /// A window on a desktop of the caller's, with no GL.
    Window(const EngineOptions& options, std::unique_ptr<WindowSystem> desktop);
    ~Window();
    static Window& Current();

    void OnEvent(const SDL_Event& event);
    /// Once a frame's events are read: a window that the game has sized or placed is held to that, in the
    /// shape that the phone is held in and inside its display, whatever the window manager has reported.
    void AfterEvents();
    void Present();
    /// Never below the least size that the options give and, on a desktop, never larger than the free area
    /// of its display: it is made smaller in its own shape to fit. A maximised window is restored first, as a
    /// window manager would keep it as it is.
    void Resize(PixelSize size);
    /// Swaps the width and the height of the size asked for, or of the player's own where the player has
    /// given the window another, as a phone turns, and centres the window on its display again.
    void Turn();
    /// Holds a phone to the ways of turning allowed, by Portrait, PortraitUpsideDown, LandscapeLeft and
    /// LandscapeRight; where none is, it turns freely. It turns now when it lies in none of them, and a
    /// window that is maximised into a shape that none of them has is given its own shape back.
    void AllowTurns(std::array<bool, 4> allowed);
    /// A window that is not in front changes when the player brings it back: a window manager gives a window
    /// that goes full screen the focus, and the player is busy elsewhere.
    void SetFullScreen(bool on);
    /// Whether a person can see it.
    bool OnDesktop() const { return video == Video::Window; }
    SDL_Window* Native() const { return native.get(); }
    /// What the platform's window events name it by: 0 without a window.
    std::uint32_t Id() const;

    PixelSize pixels;  ///< What GL draws to.
    PixelSize points;  ///< What SDL reports pointers in; less than `pixels` on a dense screen.
    Vec2 resolutionShare{1, 1};
    bool fullScreen = false, verticalSync = false, cursorVisible = true;
    ScreenTurn turn = ScreenTurn::LandscapeLeft;

private:
    struct Library {
        explicit Library(Video video);
        ~Library();
    };
    /// How the game holds the window while it settles.
    enum class Placing { Inside, Centred };
    /// For so long after the game sizes or places the window, and for a while after each change reported
    /// then, the window manager is taken to be carrying out what the game asked, not the player.
    static constexpr double kSettleSeconds = 3, kQuietSeconds = 1;
    /// A request that the window manager seems to have lost is made again after so long.
    static constexpr double kAskAgainSeconds = 0.25;
    /// A window manager that holds a window to a size of its own would otherwise be asked for ever.
    static constexpr int kMostAsks = 40;

    void Open(PixelSize size);
    void Reported();
    /// Asked by the game, rather than by a window that strays from what the game asked.
    void Settle(Placing how, bool asked = true);
    void ApplyFullScreen();
    void LeaveFullScreen();
    void KeepOnScreen(bool settling, bool changed);
    void KeepToAllowedTurns();
    bool Allowed(ScreenTurn way) const { return turnsAllowed[static_cast<int>(way)]; }
    /// The same size, or turned where the phone is not held in its shape.
    PixelSize Held(PixelSize size) const;
    void ReadSize();
    void SetSize(PixelSize inPixels, PixelSize inPoints);
    /// What the window gets when `size` is asked for.
    PixelSize Fitted(PixelSize size) const;

    Video video;
    std::string title;
    PixelSize least;
    /// Asked for by the game, or given by the player, in points: what the window is fitted and turned from,
    /// and returns to from full screen.
    PixelSize windowed;
    WindowBorders seenBorders;
    std::array<bool, 4> turnsAllowed{true, true, true, true};
    bool maximisedBeforeFullScreen = false;
    Placing placing = Placing::Inside;
    double settleUntil = -1, askedAt = -1;
    int asksLeft = kMostAsks;
    bool reported = false;
    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> native;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<WindowSystem> desktop;
};

}  // namespace vantoro
