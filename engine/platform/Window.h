#pragma once

#include <array>

#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/Display.h"

namespace vantoro {

/// An area of the desktop in SDL's window coordinates: points from the top left of the first display.
struct DesktopArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DesktopArea&) const = default;
};

/// What a window manager draws around a window, in points.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const WindowBorders&) const = default;
};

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
    ~Window();
    static Window& Current();

    void OnEvent(const SDL_Event& event);
    /// Once a frame's events are read: a window that the window manager has framed since, or that has come
    /// back from full screen, is fitted to its display again.
    void AfterEvents();
    void Present();
    /// Never below the least size that the options give and, on a desktop, never larger than the free area
    /// of its display: it is made smaller in its own shape to fit. A maximised window is restored first, as a
    /// window manager would keep it as it is.
    void Resize(PixelSize size);
    /// Swaps the width and the height of the size asked for (or of the player's own, where the player has
    /// given the window another), as a phone turns, and centres the window on its display again.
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

    void Open(PixelSize size);
    void ApplyFullScreen();
    void LeaveFullScreen();
    void PlaceCentred();
    void KeepOnScreen();
    void KeepToAllowedTurns();
    bool Allowed(ScreenTurn way) const { return turnsAllowed[static_cast<int>(way)]; }
    void ReadSize();
    void SetSize(PixelSize inPixels, PixelSize inPoints);
    /// What the window gets when `size` is asked for.
    PixelSize Fitted(PixelSize size) const;
    WindowBorders Borders() const;
    bool Has(std::uint32_t flags) const;

    Video video;
    std::string title;
    PixelSize least;
    PixelSize
        windowed;  // Asked for, in points: what the window is fitted from, and returns to from full screen.
    WindowBorders seenBorders;
    std::array<bool, 4> turnsAllowed{true, true, true, true};
    bool maximisedBeforeFullScreen = false;
    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> native;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace vantoro
