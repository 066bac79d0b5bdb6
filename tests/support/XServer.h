#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;

#include "engine/platform/Window.h"
#include "tests/support/TempFolder.h"

namespace vantoro {

/// A screen of a test's own: Xvfb on a display number that it picks itself, so that tests beside each other
/// never share one, and openbox on it when a window manager is asked for. While it lives, SDL opens its
/// windows there.
class XServer {
public:
    /// Whether the programs are installed. ./check installs them; a test skips where they are missing.
    static bool Installed(bool windowManager);

    XServer(PixelSize screen, bool windowManager);
    XServer(const XServer&) = delete;
    ~XServer();

private:
    void StartServer(PixelSize screen);
    void StartWindowManager();
    /// Sets an environment variable for as long as this lives.
    void Set(const char* name, const std::string& value);

    TempFolder folder;
    std::vector<std::pair<const char*, std::string>> before;
    pid_t server = -1, windowManager = -1;
};

/// Where a window is as the X server has it, which SDL's own figures need not be, without and with the
/// borders that the window manager gave it.
struct XPlace {
    DesktopArea own, outer;
};
XPlace PlaceOf(SDL_Window* window);
/// Asks the window manager to maximise the window, as its title bar does when the player double-clicks it:
/// SDL hears of it only from the window manager.
void MaximiseFromOutside(SDL_Window* window);

/// Runs the current engine's frames for so long in real time, in which the server and the window manager do
/// what they were asked.
void RunRealSeconds(float seconds);
/// The same until `done` says so, for at most so long. Whether it did.
bool RunRealSecondsUntil(const std::function<bool()>& done, float mostSeconds);

/// The window of another program, to which the player goes: raised and given the keyboard.
class OtherWindow {
public:
    OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    ~OtherWindow();

    /// Waits a while for the focus to come.
    bool HasFocus() const;

private:
    SDL_Window* window;
};

}  // namespace vantoro
