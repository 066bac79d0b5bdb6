#pragma once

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
};

/// Where a window whose own area is `size` goes on a display whose free area (without panels and docks) is
/// `usable`: centred on it, borders and all, and so inside it along each axis where it fits. Along an axis
/// where it does not, it starts at the area's start, so that its title bar stays in reach.
DesktopArea PlaceCentred(DesktopArea usable, PixelSize size, WindowBorders borders);

/// SDL's lifetime, and the window with its GL context when there is video. The game uses Display.
class Window {
public:
    explicit Window(const EngineOptions& options);
    ~Window();
    static Window& Current();

    void OnEvent(const SDL_Event& event);
    void Present();
    /// Never below the least size that the options give.
    void Resize(PixelSize size);
    /// Swaps the width and the height, as a phone turns, and centres the window on its display again.
    void Turn();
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
    void PlaceCentred();
    void ReadSize();
    void SetSize(PixelSize inPixels, PixelSize inPoints);

    Video video;
    std::string title;
    PixelSize least;
    PixelSize windowed;  // The size to return to from full screen.
    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> native;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace vantoro
