#pragma once

#include "engine/math/Vec.h"

struct SDL_Window;

namespace vantoro {

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

enum class ScreenTurn { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

constexpr bool IsPortrait(ScreenTurn turn) { return turn <= ScreenTurn::PortraitUpsideDown; }

/// The screen. Without a window it keeps a size all the same, so layout and input still work.
namespace Display {

/// The size that the game draws and lays out in, never below 1 by 1: the window's, unless
/// SetResolution asked for less. Screen coordinates are in these pixels, from the bottom left.
PixelSize Size();
inline int Width() { return Size().width; }
inline int Height() { return Size().height; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
/// The window's own pixels, to which the picture is scaled up.
PixelSize NativeSize();
/// Draws at this size from now on. The share of the window that it stands for is kept when that changes.
void SetResolution(PixelSize size);
/// As if the user had dragged the window to this size.
void Resize(PixelSize size);
/// From SDL's window coordinates to screen coordinates, and back.
Vec2 FromWindowPoint(Vec2 point);
Vec2 ToWindowPoint(Vec2 point);

bool FullScreen();
void SetFullScreen(bool on);
bool VerticalSync();
void SetVerticalSync(bool on);
bool CursorVisible();
void SetCursorVisible(bool visible);

ScreenTurn Turn();
/// Holds a phone's screen to the ways allowed. Its window turns when it lies in none of them, and keeps to
/// them when the player maximises it.
void AllowTurns(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);

/// Whether there is a GL context.
bool CanDraw();
/// For code that talks to SDL itself; null without a window.
SDL_Window* NativeWindow();

}  // namespace Display
}  // namespace vantoro
