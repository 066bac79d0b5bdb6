/*
 * Reads and changes the current window's settings, and converts between its points, its pixels and
 * the resolution drawn at. That resolution is kept as a share of the window's pixels, so it
 * follows when the window changes size.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Window.h"

namespace vantoro::Display {
namespace {

Vec2 ToVec2(PixelSize size) { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

Vec2 Ratio(PixelSize size, PixelSize to) {
    const Vec2 over = ToVec2(size), under = ToVec2(to);
    return {over.x / under.x, over.y / under.y};
}

}  // namespace

PixelSize Size() {
    const Window& window = Window::Current();
    if (window.resolutionShare == Vec2{1, 1}) return window.pixels;
    const Vec2 size = ToVec2(window.pixels) * window.resolutionShare;
    // At least one pixel each way, so that a tiny share never gives an empty size.
    return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

PixelSize NativeSize() { return Window::Current().pixels; }

void SetResolution(PixelSize size) {
    const Vec2 share = Ratio(size, NativeSize());
    // Clamping keeps the resolution from exceeding the window's own. Asking for 1280x720 in
    // 1920x1080 stores two thirds, which gives 640x360 if the window later shrinks to 960x540.
    Window::Current().resolutionShare = {Clamp01(share.x), Clamp01(share.y)};
}

void Resize(PixelSize size) { Window::Current().Resize(size); }

Vec2 FromWindowPoint(Vec2 point) {
    const Vec2 scaled = point * Ratio(Size(), Window::Current().points);
    // Window points count down from the top, and these count up. With 800x600 points and a size of
    // 1600x1200, (100, 50) becomes (200, 1100).
    return {scaled.x, static_cast<float>(Height()) - scaled.y};
}

Vec2 ToWindowPoint(Vec2 point) {
    // The flip comes before the scaling, as Height() is not in window points.
    return Vec2{point.x, static_cast<float>(Height()) - point.y} * Ratio(Window::Current().points, Size());
}

bool FullScreen() { return Window::Current().fullScreen; }

void SetFullScreen(bool on) { Window::Current().SetFullScreen(on); }

bool VerticalSync() { return Window::Current().verticalSync; }

void SetVerticalSync(bool on) {
    Window::Current().verticalSync = on;
    if (Window::Current().OnDesktop()) SDL_GL_SetSwapInterval(on);
}

bool CursorVisible() { return Window::Current().cursorVisible; }

void SetCursorVisible(bool visible) {
    Window& window = Window::Current();
    if (visible == window.cursorVisible) return;
    window.cursorVisible = visible;
    if (window.OnDesktop()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

ScreenTurn Turn() { return Window::Current().turn; }

void AllowTurns(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    Window::Current().AllowTurns({portrait, portraitUpsideDown, landscapeLeft, landscapeRight});
}

// The engine is asked first, so that Window::Current() is not reached without one.
bool CanDraw() { return Engine::Exists() && NativeWindow(); }
SDL_Window* NativeWindow() { return Window::Current().Native(); }

}  // namespace vantoro::Display
