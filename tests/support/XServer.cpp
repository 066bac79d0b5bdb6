/*
 * Runs a private Xvfb, with openbox if wanted, and points the environment at it until the XServer
 * is destroyed. SDL picks its video driver from that environment when its video starts, so the
 * XServer must be there first and outlast SDL's use of it. The free functions ask the X server
 * about an SDL window, or send a request as another program would. Answers from the server and the
 * window manager arrive in their own time, so tests run frames by the real clock while they wait.
 */
#include "tests/support/XServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Files.h"

extern char** environ;

namespace vantoro {
namespace {

constexpr auto kLongestStart = std::chrono::seconds(20);

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        // "/usr/bin:/bin" is tried as "/usr/bin", then "/bin", where no colon is left and the loop
        // ends. An empty entry between colons means the current folder, as it does for a shell.
        const std::size_t colon = rest.find(':');
        const std::filesystem::path folder(rest.substr(0, colon));
        if (access((folder / program).c_str(), X_OK) == 0) return true;
        rest = colon == rest.npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

/// With what it says in the log.
pid_t Spawn(std::vector<std::string> arguments, const std::string& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both outputs open the log separately, each with its own position. Appending keeps one from
    // writing over the other.
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, output, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // These point into the strings of arguments, which must therefore stay unchanged until the
    // spawn. The list has to end in a null.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t id = -1;
    // Returns the error number itself instead of setting errno, so the actions can be freed before
    // the check.
    const int failure = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("Cannot start " + arguments[0]);
    return id;
}

void Stop(pid_t& id) {
    // To kill, 0 and negative ids mean whole groups of processes, so they must never get there.
    // Setting the id to -1 below makes a second Stop do nothing.
    if (id <= 0) return;
    kill(id, SIGTERM);
    // Collects the ended process, which would otherwise stay behind as a zombie.
    waitpid(id, nullptr, 0);
    id = -1;
}

void Restore(const char* name, const std::string& value) {
    // Variable gives an empty string for an unset variable too, so one that was set but empty
    // comes back as unset.
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool XServer::Installed(bool windowManager) {
    return OnPath("Xvfb") && (!windowManager || OnPath("openbox"));
}

XServer::XServer(PixelSize screen, bool withWindowManager) {
    // The server comes first because it sets DISPLAY, which openbox inherits and needs to connect.
    StartServer(screen);
    Set("SDL_VIDEODRIVER", "x11");
    // Named no session bus, the bus library would look for one through the X server.
    if (Variable("DBUS_SESSION_BUS_ADDRESS").empty()) Set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (withWindowManager) StartWindowManager();
}

XServer::~XServer() {
    // The window manager is a client of the server, so it is stopped while the server still runs.
    Stop(windowManager);
    Stop(server);
    // Going backwards leaves the oldest value in place if a name was set more than once.
    for (const auto& [name, value] : std::views::reverse(before)) Restore(name, value);
}

void XServer::Set(const char* name, const std::string& value) {
    before.emplace_back(name, Variable(name));
    setenv(name, value.c_str(), 1);
}

/// The server writes its display number into the pipe once it takes connections.
void XServer::StartServer(PixelSize screen) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    // Only the server keeps the writing end.
    fcntl(ends[1], F_SETFD, 0);
    // With -displayfd the server picks a free display number itself, so it does not collide with
    // one already running.
    server = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp", "-screen", "0",
                    fmt::format("{}x{}x24", screen.width, screen.height)},
                   folder.Path() + "Xvfb.log");
    // While this process held a writing end, the read below would never see the end of the pipe if
    // the server died, and would wait forever.
    close(ends[1]);

    std::string number;
    // Reading "99" and a line break makes DISPLAY ":99". If the server ends without writing, the
    // number stays empty and its log goes into the error.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start: " + Files::Read(folder.Path() + "Xvfb.log"));
    Set("DISPLAY", ":" + number);
}

/// Openbox runs its start-up command once it manages the screen.
void XServer::StartWindowManager() {
    const std::string started = folder.Path() + "started";
    windowManager =
        Spawn({"openbox", "--sm-disable", "--startup", "touch " + started}, folder.Path() + "openbox.log");
    const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
    while (!std::filesystem::exists(started)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("openbox did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

namespace {

SDL_SysWMinfo OnXServer(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL compares this version with its own and refuses a structure where it is not filled in.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("The window is not on an X server");
    return system;
}

}  // namespace

XPlace PlaceOf(SDL_Window* window) {
    const SDL_SysWMinfo system = OnXServer(window);
    ::Display* display = system.info.x11.display;
    const ::Window own = system.info.x11.window;
    // Waits until the server has handled all requests sent so far, so that the answers below
    // include them.
    XSync(display, False);

    XWindowAttributes attributes;
    XGetWindowAttributes(display, own, &attributes);
    DesktopArea area{0, 0, attributes.width, attributes.height};
    ::Window child;
    // The position in the attributes is relative to the parent, which may be the window manager's
    // frame. Translating the window's own corner gives its place on the screen.
    XTranslateCoordinates(display, own, attributes.root, 0, 0, &area.x, &area.y, &child);

    // Left, right, top and bottom.
    long borders[4] = {};
    Atom type;
    int format;
    unsigned long count, left;
    unsigned char* data = nullptr;
    // Without a window manager that sets this property the borders stay 0, and the outer area
    // equals the inner. Xlib hands over 32-bit items as an array of long, even where long has 64
    // bits.
    if (XGetWindowProperty(display, own, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
        data && count == 4)
        std::copy_n(reinterpret_cast<long*>(data), 4, borders);
    if (data) XFree(data);
    const auto [l, r, t, b] = borders;
    // With borders of 5, 5, 30 and 5, a window of 400 by 300 at (105, 130) has an outer area of
    // 410 by 335 at (100, 100).
    const DesktopArea outer{area.x - static_cast<int>(l), area.y - static_cast<int>(t),
                            area.width + static_cast<int>(l + r), area.height + static_cast<int>(t + b)};
    return {area, outer};
}

void MaximiseFromOutside(SDL_Window* window) {
    const SDL_SysWMinfo system = OnXServer(window);
    ::Display* display = system.info.x11.display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = system.info.x11.window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    // Add both states; 2 says that a player asked for it.
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 2;
    // The event goes to the root window, where the window manager listens with these masks; the
    // window field above says which window is meant.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // Sends the request but does not wait for the change, so the caller has to run frames until it
    // shows.
    XFlush(display);
}

void RunRealSeconds(float seconds) {
    RunRealSecondsUntil([] { return false; }, seconds);
}

// The condition is tested before the time, so a success in the last frame still counts, and one
// that holds at once runs no frame at all.
bool RunRealSecondsUntil(const std::function<bool()>& done, float mostSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(mostSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        // Each frame advances the engine by a sixtieth of a second but is followed by a pause of
        // only 10 milliseconds, so game time and real time need not agree.
        Engine::Current().Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

OtherWindow::OtherWindow() : window(SDL_CreateWindow("Elsewhere", 40, 40, 400, 300, SDL_WINDOW_SHOWN)) {
    if (!window) throw std::runtime_error(std::string("Cannot open another window: ") + SDL_GetError());
    // Both calls only ask for the focus; it moves later, which is why HasFocus waits.
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

OtherWindow::~OtherWindow() { SDL_DestroyWindow(window); }

// Runs the current engine for up to 5 seconds, since SDL learns of a focus change only from events
// that are pumped meanwhile.
bool OtherWindow::HasFocus() const {
    return RunRealSecondsUntil([this] { return SDL_GetKeyboardFocus() == window; }, 5);
}

}  // namespace vantoro
