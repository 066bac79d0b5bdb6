#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace vantoro {
namespace {

Window* current = nullptr;

[[noreturn]] void FailWithSdlError(const std::string& what) {
    throw FatalError(what + ": " + SDL_GetError());
}

bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// Finding no display, SDL falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() { return ShowsNothing() && !SDL_getenv("SDL_VIDEODRIVER"); }

void AskForGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

PixelSize AtLeast(PixelSize size, PixelSize least) {
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

PixelSize AtLeastOnePixel(PixelSize size) { return AtLeast(size, {1, 1}); }

/// Along one axis: where the window's own area starts, given where the free area starts and how long it is,
/// and the borders before and after the window.
int PlaceAlong(int start, int length, int size, int before, int after) {
    const int outer = size + before + after;
    return start + std::max(length - outer, 0) / 2 + before;
}

DesktopArea UsableArea(int display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0) return {};
    return {usable.x, usable.y, usable.w, usable.h};
}

bool Inside(DesktopArea inner, DesktopArea outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

DesktopArea PlaceCentred(DesktopArea usable, PixelSize size, WindowBorders borders) {
    return {PlaceAlong(usable.x, usable.width, size.width, borders.left, borders.right),
            PlaceAlong(usable.y, usable.height, size.height, borders.top, borders.bottom), size.width,
            size.height};
}

PixelSize FitInside(PixelSize size, DesktopArea usable, WindowBorders borders) {
    const std::int64_t width = usable.width - borders.left - borders.right;
    const std::int64_t height = usable.height - borders.top - borders.bottom;
    if (width <= 0 || height <= 0 || (size.width <= width && size.height <= height)) return size;
    // Rounded down along the axis that does not limit it, so that it stays inside.
    if (size.width * height > size.height * width)
        return {static_cast<int>(width), std::max(static_cast<int>(size.height * width / size.width), 1)};
    return {std::max(static_cast<int>(size.width * height / size.height), 1), static_cast<int>(height)};
}

Window::Library::Library(Video video) {
    if (video == Video::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (video != Video::Window) {
        // No window will have the focus, and an interrupt should end a tool at once.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_EVENTS) != 0) FailWithSdlError("Cannot start SDL");
    // The game is playable without either.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const EngineOptions& options)
    : fullScreen(options.fullScreen),
      video(options.video),
      title(options.product),
      least(AtLeastOnePixel({options.leastWidth, options.leastHeight})),
      windowed(AtLeast({options.width, options.height}, least)),
      library(video),
      native(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    SetSize(windowed, windowed);
    if (video != Video::None) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError("No usable display");
        if (OnDesktop() && FellBackOnNoDisplay())
            throw FatalError("No usable display: neither X11 nor Wayland answers");
        AskForGlEs3();
        Open(windowed);
    }
    current = this;
}

Window::~Window() { current = nullptr; }

Window& Window::Current() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

void Window::Open(PixelSize size) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Its borders are not known until a window manager has framed it: AfterEvents fits it again then. A
    // window manager puts the corner of the window's borders where it asks to be.
    if (OnDesktop()) size = AtLeast(FitInside(size, UsableArea(0), {}), least);
    DesktopArea place = vantoro::PlaceCentred(UsableArea(0), size, {});
    // So it covers the display from its first frame, and nothing changes while the game loads. Where no
    // window manager runs, only its own size makes it cover the display.
    if (SDL_Rect screen; fullScreen && OnDesktop() && SDL_GetDisplayBounds(0, &screen) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        place = {screen.x, screen.y, screen.w, screen.h};
    }
    decltype(native) opened(
        SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, flags),
        SDL_DestroyWindow);
    if (!opened) FailWithSdlError("Cannot open a window with OpenGL ES 3.0");
    if (!context) context.reset(SDL_GL_CreateContext(opened.get()));
    if (!context || SDL_GL_MakeCurrent(opened.get(), context.get()) != 0)
        FailWithSdlError("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(verticalSync);
    SDL_SetWindowMinimumSize(opened.get(), least.width, least.height);
    native = std::move(opened);
    ReadSize();
}

std::uint32_t Window::Id() const { return native ? SDL_GetWindowID(native.get()) : 0; }

void Window::OnEvent(const SDL_Event& event) {
    if (!OnDesktop() || event.type != SDL_WINDOWEVENT || event.window.windowID != Id()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: {
            const bool applied = SDL_GetWindowFlags(native.get()) & SDL_WINDOW_FULLSCREEN;
            if (applied != fullScreen) ApplyFullScreen();
            return;
        }
        default: return;
    }
}

void Window::AfterEvents() {
    if (!OnDesktop()) return;
    KeepToAllowedTurns();
    if (Borders() == seenBorders) return;
    seenBorders = Borders();
    KeepOnScreen();
}

void Window::Present() {
    SDL_GL_SwapWindow(native.get());
    // With nothing to show them on, the driver would let the work of many frames pile up in memory.
    if (ShowsNothing()) glFinish();
}

void Window::Resize(PixelSize size) {
    windowed = AtLeast(size, least);
    switch (video) {
        case Video::None: return SetSize(windowed, windowed);
        // An offscreen surface keeps the size it was made with.
        case Video::Offscreen: return Open(windowed);
        case Video::Window: break;
    }
    // Asked of a maximised window, the size would stay a wish, and SDL would report it all the same.
    if (Has(SDL_WINDOW_MAXIMIZED) && !Has(SDL_WINDOW_FULLSCREEN)) SDL_RestoreWindow(native.get());
    const PixelSize fitted = Fitted(windowed);
    SDL_SetWindowSize(native.get(), fitted.width, fitted.height);
    ReadSize();
}

void Window::Turn() {
    const bool playersOwn =
        OnDesktop() && !Has(SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN) && points != Fitted(windowed);
    const PixelSize from = playersOwn ? points : windowed;
    Resize({from.height, from.width});
    // Turned where it stood, it would reach past the display's edges.
    if (OnDesktop() && !fullScreen) PlaceCentred();
}

void Window::AllowTurns(std::array<bool, 4> allowed) {
    const auto first = std::ranges::find(allowed, true);
    if (first == allowed.end()) return;
    turnsAllowed = allowed;
    if (Allowed(turn)) return;
    const auto way = static_cast<ScreenTurn>(first - allowed.begin());
    if (IsPortrait(way) != IsPortrait(turn)) Turn();
    turn = way;
}

/// The window manager gives a maximised window the shape of the screen, and so would turn a phone that the
/// player holds one way only: it gets its own shape back, as large as fits, and stays as the player holds it.
void Window::KeepToAllowedTurns() {
    if (!Has(SDL_WINDOW_MAXIMIZED) || Has(SDL_WINDOW_FULLSCREEN) || Allowed(turn)) return;
    const auto held = static_cast<ScreenTurn>(std::ranges::find(turnsAllowed, true) - turnsAllowed.begin());
    const bool upright = windowed.height > windowed.width;
    Resize(upright == IsPortrait(held) ? windowed : PixelSize{windowed.height, windowed.width});
    PlaceCentred();
    turn = held;
}

void Window::SetFullScreen(bool on) {
    if (std::exchange(fullScreen, on) == on || !OnDesktop()) return;
    if (SDL_GetWindowFlags(native.get()) & SDL_WINDOW_INPUT_FOCUS) ApplyFullScreen();
}

void Window::ApplyFullScreen() {
    SDL_Window* window = native.get();
    // Where no window manager runs, nobody else would stretch the window over the screen.
    if (fullScreen) {
        // A maximised window's size is the window manager's, not one to return to.
        maximisedBeforeFullScreen = Has(SDL_WINDOW_MAXIMIZED);
        if (!maximisedBeforeFullScreen) windowed = points;
    }
    if (SDL_Rect screen;
        fullScreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    }
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Could not change to or from full screen: {}", SDL_GetError());
    if (!fullScreen) LeaveFullScreen();
    ReadSize();
}

/// Its borders come back a moment later, and AfterEvents fits it to them.
void Window::LeaveFullScreen() {
    SDL_Window* window = native.get();
    const PixelSize fitted = Fitted(windowed);
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    PlaceCentred();
    if (std::exchange(maximisedBeforeFullScreen, false)) SDL_MaximizeWindow(window);
}

void Window::PlaceCentred() {
    SDL_Window* window = native.get();
    WindowBorders borders;
    SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right);
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    const DesktopArea place =
        vantoro::PlaceCentred(UsableArea(SDL_GetWindowDisplayIndex(window)), size, borders);
    SDL_SetWindowPosition(window, place.x, place.y);
}

/// Only what the window manager leaves to the window: a maximised or full-screen window is its to size.
void Window::KeepOnScreen() {
    if (Has(SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_Window* window = native.get();
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    const PixelSize fitted = Fitted(size);
    if (fitted != size) {
        SDL_SetWindowSize(window, fitted.width, fitted.height);
        ReadSize();
    }
    const WindowBorders borders = Borders();
    DesktopArea outer{0, 0, fitted.width + borders.left + borders.right,
                      fitted.height + borders.top + borders.bottom};
    SDL_GetWindowPosition(window, &outer.x, &outer.y);
    outer.x -= borders.left;
    outer.y -= borders.top;
    if (fitted != size || !Inside(outer, UsableArea(SDL_GetWindowDisplayIndex(window)))) PlaceCentred();
}

PixelSize Window::Fitted(PixelSize size) const {
    if (!OnDesktop()) return size;
    const int display = native ? SDL_GetWindowDisplayIndex(native.get()) : 0;
    // The least size wins: below it, the program cannot be used at all.
    return AtLeast(FitInside(size, UsableArea(display), Borders()), least);
}

WindowBorders Window::Borders() const {
    WindowBorders borders;
    if (native)
        SDL_GetWindowBordersSize(native.get(), &borders.top, &borders.left, &borders.bottom, &borders.right);
    return borders;
}

bool Window::Has(std::uint32_t flags) const { return native && (SDL_GetWindowFlags(native.get()) & flags); }

void Window::ReadSize() {
    PixelSize inPixels, inPoints;
    SDL_GL_GetDrawableSize(native.get(), &inPixels.width, &inPixels.height);
    SDL_GetWindowSize(native.get(), &inPoints.width, &inPoints.height);
    SetSize(inPixels, inPoints);
}

void Window::SetSize(PixelSize inPixels, PixelSize inPoints) {
    pixels = AtLeastOnePixel(inPixels);
    points = AtLeastOnePixel(inPoints);
    const bool upright = pixels.height > pixels.width;
    if (upright != IsPortrait(turn)) turn = upright ? ScreenTurn::Portrait : ScreenTurn::LandscapeLeft;
}

}  // namespace vantoro
