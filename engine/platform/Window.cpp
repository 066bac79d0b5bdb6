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

}  // namespace

DesktopArea PlaceCentred(DesktopArea usable, PixelSize size, WindowBorders borders) {
    return {PlaceAlong(usable.x, usable.width, size.width, borders.left, borders.right),
            PlaceAlong(usable.y, usable.height, size.height, borders.top, borders.bottom), size.width,
            size.height};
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
    // A window manager puts the corner of the window's borders where it asks to be.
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

void Window::Present() {
    SDL_GL_SwapWindow(native.get());
    // With nothing to show them on, the driver would let the work of many frames pile up in memory.
    if (ShowsNothing()) glFinish();
}

void Window::Resize(PixelSize size) {
    size = AtLeast(size, least);
    switch (video) {
        case Video::None: return SetSize(size, size);
        // An offscreen surface keeps the size it was made with.
        case Video::Offscreen: return Open(size);
        case Video::Window: SDL_SetWindowSize(native.get(), size.width, size.height); return ReadSize();
    }
}

void Window::Turn() {
    Resize({points.height, points.width});
    // Turned where it stood, it would reach past the display's edges.
    if (OnDesktop() && !fullScreen) PlaceCentred();
}

void Window::SetFullScreen(bool on) {
    if (std::exchange(fullScreen, on) == on || !OnDesktop()) return;
    if (SDL_GetWindowFlags(native.get()) & SDL_WINDOW_INPUT_FOCUS) ApplyFullScreen();
}

void Window::ApplyFullScreen() {
    SDL_Window* window = native.get();
    // Where no window manager runs, nobody else would stretch the window over the screen.
    if (SDL_Rect screen;
        fullScreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        windowed = points;
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    }
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Could not change to or from full screen: {}", SDL_GetError());
    if (!fullScreen) {
        SDL_SetWindowSize(window, windowed.width, windowed.height);
        PlaceCentred();
    }
    ReadSize();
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
