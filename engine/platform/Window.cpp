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

/// The desktop as SDL has it.
class SdlDesktop : public WindowSystem {
public:
    explicit SdlDesktop(SDL_Window* window) : window(window) {}

    State Flags() const override {
        const Uint32 flags = SDL_GetWindowFlags(window);
        return {.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0,
                .fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0,
                .minimised = (flags & SDL_WINDOW_MINIMIZED) != 0,
                .focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0};
    }
    DesktopArea Place() const override {
        DesktopArea place;
        SDL_GetWindowPosition(window, &place.x, &place.y);
        SDL_GetWindowSize(window, &place.width, &place.height);
        return place;
    }
    PixelSize DrawableSize() const override {
        PixelSize size;
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
        return size;
    }
    WindowBorders Borders() const override {
        WindowBorders borders;
        SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right);
        return borders;
    }
    DesktopArea Usable() const override { return UsableArea(SDL_GetWindowDisplayIndex(window)); }
    DesktopArea Screen() const override {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) != 0) return {};
        return {screen.x, screen.y, screen.w, screen.h};
    }
    double Seconds() const override { return static_cast<double>(SDL_GetTicks64()) / 1000; }

    void SetSize(PixelSize size) override { SDL_SetWindowSize(window, size.width, size.height); }
    void SetPosition(int x, int y) override { SDL_SetWindowPosition(window, x, y); }
    void Restore() override { SDL_RestoreWindow(window); }
    void Maximise() override { SDL_MaximizeWindow(window); }
    bool SetFullScreen(bool on) override {
        return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
    }

private:
    SDL_Window* window;
};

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

Window::Window(const EngineOptions& options, std::unique_ptr<WindowSystem> given)
    : fullScreen(options.fullScreen),
      video(Video::Window),
      title(options.product),
      least(AtLeastOnePixel({options.leastWidth, options.leastHeight})),
      windowed(AtLeast({options.width, options.height}, least)),
      library(Video::None),
      native(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext),
      desktop(std::move(given)) {
    Settle(Placing::Centred);
    ReadSize();
    current = this;
}

Window::~Window() { current = nullptr; }

Window& Window::Current() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

void Window::Open(PixelSize size) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Its borders are not known until a window manager has framed it, and it settles on them then. A window
    // manager puts the corner of the window's borders where it asks to be.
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
    desktop = std::make_unique<SdlDesktop>(native.get());
    if (OnDesktop() && !fullScreen) Settle(Placing::Centred);
    ReadSize();
}

std::uint32_t Window::Id() const { return native ? SDL_GetWindowID(native.get()) : 0; }

void Window::OnEvent(const SDL_Event& event) {
    if (!OnDesktop() || event.type != SDL_WINDOWEVENT || event.window.windowID != Id()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Reported(), ReadSize();
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Reported();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (desktop->Flags().fullScreen != fullScreen) ApplyFullScreen();
            return;
        default: return;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(native.get());
    // With nothing to show them on, the driver would let the work of many frames pile up in memory.
    if (ShowsNothing()) glFinish();
}

void Window::Reported() { reported = true; }

void Window::Settle(Placing how, bool asked) {
    placing = how;
    settleUntil = desktop->Seconds() + kSettleSeconds;
    askedAt = -kAskAgainSeconds;
    if (asked) asksLeft = kMostAsks;
}

// What the window manager reports is checked every frame while the game places the window, and at every
// change after, whatever order the changes come in.
void Window::AfterEvents() {
    if (!OnDesktop()) return;
    const double now = desktop->Seconds();
    const WindowBorders borders = desktop->Borders();
    const bool changed = std::exchange(reported, false) | (borders != std::exchange(seenBorders, borders));
    const bool settling = now < settleUntil;
    if (changed && settling) settleUntil = std::max(settleUntil, now + kQuietSeconds);
    if (!changed && !settling) return;
    KeepOnScreen(settling, changed);
    // SDL need not report a size that it has been told by the game's own request.
    ReadSize();
}

void Window::Resize(PixelSize size) {
    windowed = AtLeast(size, least);
    switch (video) {
        case Video::None: return SetSize(windowed, windowed);
        // An offscreen surface keeps the size it was made with.
        case Video::Offscreen: return Open(windowed);
        case Video::Window: break;
    }
    const WindowSystem::State state = desktop->Flags();
    // Full screen, it comes back to this size.
    if (state.fullScreen) return;
    // Asked of a maximised window, the size would stay a wish, and SDL would report it all the same.
    if (state.maximised) desktop->Restore();
    Settle(Placing::Inside);
    desktop->SetSize(Fitted(windowed));
    askedAt = desktop->Seconds();
    ReadSize();
}

void Window::Turn() {
    Resize({windowed.height, windowed.width});
    // Turned where it stood, it would reach past the display's edges.
    if (OnDesktop() && !fullScreen) Settle(Placing::Centred);
}

void Window::AllowTurns(std::array<bool, 4> allowed) {
    const auto first = std::ranges::find(allowed, true);
    if (first == allowed.end()) return;
    turnsAllowed = allowed;
    if (Allowed(turn)) return;
    const auto way = static_cast<ScreenTurn>(first - allowed.begin());
    // What SDL shows now may be a step on the way to the shape asked for, which is the one to turn from.
    if (Held(windowed) != windowed)
        Turn();
    else if (OnDesktop() && !fullScreen)
        Settle(Placing::Centred);
    turn = way;
}

/// The window manager gives a maximised window the shape of the screen, and so would turn a phone that the
/// player holds one way only: it gets its own shape back, as large as fits, and stays as the player holds it.
void Window::KeepToAllowedTurns() {
    const double now = desktop->Seconds();
    if (Allowed(turn) || asksLeft <= 0 || now - askedAt < kAskAgainSeconds) return;
    --asksLeft;
    desktop->Restore();
    desktop->SetSize(Fitted(Held(windowed)));
    Settle(Placing::Centred, false);
    askedAt = now;
    turn = static_cast<ScreenTurn>(std::ranges::find(turnsAllowed, true) - turnsAllowed.begin());
}

void Window::SetFullScreen(bool on) {
    if (std::exchange(fullScreen, on) == on || !OnDesktop()) return;
    if (desktop->Flags().focused) ApplyFullScreen();
}

void Window::ApplyFullScreen() {
    // A maximised window's size is the window manager's, not one to return to.
    if (fullScreen) maximisedBeforeFullScreen = desktop->Flags().maximised;
    // Where no window manager runs, nobody else would stretch the window over the screen.
    if (const DesktopArea screen = desktop->Screen(); fullScreen && screen.width > 0) {
        desktop->SetPosition(screen.x, screen.y);
        desktop->SetSize({screen.width, screen.height});
    }
    if (!desktop->SetFullScreen(fullScreen))
        Log::Warning("Could not change to or from full screen: {}", SDL_GetError());
    if (fullScreen) settleUntil = -1;
    if (!fullScreen) LeaveFullScreen();
    ReadSize();
}

/// Its borders come back a moment later, and it settles on them then.
void Window::LeaveFullScreen() {
    desktop->SetSize(Fitted(Held(windowed)));
    Settle(Placing::Centred);
    if (std::exchange(maximisedBeforeFullScreen, false)) desktop->Maximise();
}

/// While the game places the window, it holds it to the size asked for, in the shape held, placed from that
/// size rather than from any that SDL reports on the way. Once it has settled the window is the player's:
/// a size that the player gives it is theirs, and so is where they move it, even partly off the screen; only
/// a shape that the phone is not held in, or a size too large for the screen, is the game's to mend.
void Window::KeepOnScreen(bool settling, bool changed) {
    const WindowSystem::State state = desktop->Flags();
    if (state.fullScreen || state.minimised) return;
    // A change that the player, or the window manager on its own, has made is answered afresh.
    if (!settling) asksLeft = kMostAsks;
    if (state.maximised) return KeepToAllowedTurns();
    const DesktopArea place = desktop->Place();
    const PixelSize size{place.width, place.height};
    if (!settling) {
        if (Held(size) == size && Fitted(size) == size) {
            // Moved, it keeps the size asked for, from which it turns; given another size, that is its own.
            if (size != Fitted(Held(windowed))) windowed = size;
            return;
        }
        Settle(Placing::Centred, false);
    }
    const double now = desktop->Seconds();
    // Asked once for each change that it sees, and again now and then, should a request be lost.
    if (!changed && now - askedAt < kAskAgainSeconds) return;
    const PixelSize target = Fitted(Held(windowed));
    const WindowBorders borders = desktop->Borders();
    const DesktopArea usable = desktop->Usable();
    const DesktopArea centred = vantoro::PlaceCentred(usable, target, borders);
    const DesktopArea outer{place.x - borders.left, place.y - borders.top,
                            target.width + borders.left + borders.right,
                            target.height + borders.top + borders.bottom};
    const bool placed = placing == Placing::Centred ? place.x == centred.x && place.y == centred.y
                                                    : usable.width <= 0 || Inside(outer, usable);
    // A window manager that holds the window to a size of its own is left to it in the end.
    if ((size == target && placed) || asksLeft <= 0) return;
    --asksLeft;
    if (size != target) desktop->SetSize(target);
    if (!placed) desktop->SetPosition(centred.x, centred.y);
    askedAt = now;
}

PixelSize Window::Held(PixelSize size) const {
    const bool upright = size.height > size.width;
    const bool portrait = Allowed(ScreenTurn::Portrait) || Allowed(ScreenTurn::PortraitUpsideDown);
    const bool landscape = Allowed(ScreenTurn::LandscapeLeft) || Allowed(ScreenTurn::LandscapeRight);
    return (upright ? portrait : landscape) ? size : PixelSize{size.height, size.width};
}

PixelSize Window::Fitted(PixelSize size) const {
    if (!OnDesktop() || !desktop) return size;
    // The least size wins: below it, the program cannot be used at all.
    return AtLeast(FitInside(size, desktop->Usable(), desktop->Borders()), least);
}

void Window::ReadSize() {
    if (!desktop) return;
    const DesktopArea place = desktop->Place();
    SetSize(desktop->DrawableSize(), {place.width, place.height});
}

void Window::SetSize(PixelSize inPixels, PixelSize inPoints) {
    pixels = AtLeastOnePixel(inPixels);
    points = AtLeastOnePixel(inPoints);
    const bool upright = pixels.height > pixels.width;
    if (upright != IsPortrait(turn)) turn = upright ? ScreenTurn::Portrait : ScreenTurn::LandscapeLeft;
}

}  // namespace vantoro
