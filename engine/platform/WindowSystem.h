#pragma once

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

/// One window on the desktop, as SDL has it. Every figure is what the window manager last reported, so a
/// request shows in them only once the window manager has carried it out, in its own time and order, and in
/// between they may show any step of the way. Tests put a window manager of their own behind it.
class WindowSystem {
public:
    struct State {
        bool maximised = false, fullScreen = false, minimised = false, focused = false;
    };

    virtual ~WindowSystem() = default;

    virtual State Flags() const = 0;
    /// The window's own area, without its borders, in points.
    virtual DesktopArea Place() const = 0;
    /// What GL draws to, in pixels.
    virtual PixelSize DrawableSize() const = 0;
    virtual WindowBorders Borders() const = 0;
    /// The free area of the window's display, without panels and docks, and the whole display. Of no size
    /// where they cannot be told.
    virtual DesktopArea Usable() const = 0;
    virtual DesktopArea Screen() const = 0;
    /// Real seconds from any start.
    virtual double Seconds() const = 0;

    virtual void SetSize(PixelSize size) = 0;
    /// Of the window's own area.
    virtual void SetPosition(int x, int y) = 0;
    virtual void Restore() = 0;
    virtual void Maximise() = 0;
    /// Whether the platform took it.
    virtual bool SetFullScreen(bool on) = 0;
};

}  // namespace vantoro
