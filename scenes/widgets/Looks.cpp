/*
 * Holds the outlines of panels, plates and controls, and the colour sets that controls wear in
 * their states. A control combines the two: ControlShape gives widths and corners, and one of the
 * three looks gives the colours for the state it is in. The looks are built at compile time from
 * shared pieces, so a change to one piece, such as the disabled colours, shows in all of them.
 */
#include "scenes/widgets/Looks.h"

#include "scenes/widgets/Palette.h"

namespace vantoro::Looks {
namespace {

using namespace Palette;

constexpr Color Hex(std::uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); }
// Keeps the accent's hue at zero alpha, so it differs from the glowing states in alpha alone. It
// also serves as an invisible border.
constexpr Color kNoGlow = kAccent.WithAlpha(0);
// Shared by PlateShape and the quiet look, so that a quiet control at rest has the same backing as
// a plain plate.
constexpr Color kPlate = Hex(0x16213C, 0.6f);

// Fill from top to bottom, border, glow, content.
constexpr ControlColors kDisabled{Hex(0x0C1224, 0.6f), Hex(0x0C1224, 0.6f), Hex(0x56637C, 0.25f), kNoGlow,
                                  kTextDisabled};
constexpr ControlColors kPressed{Hex(0xE4FCFF), Hex(0xA8F2FF), kWhite, kAccent.WithAlpha(0.8f), kInk};

constexpr ControlLook kNormal{
    .normal = {Hex(0x1A2748, 0.86f), Hex(0x0D152C, 0.86f), Hex(0x7FA8E0, 0.45f), kNoGlow, kText},
    .focused = {Hex(0x27436F, 0.94f), Hex(0x15284C, 0.94f), Hex(0x8FD8FF, 0.7f), kAccent.WithAlpha(0.25f),
                kWhite},
    .pressed = kPressed,
    .disabled = kDisabled,
    .chosen = {Hex(0x083248, 0.92f), Hex(0x0B6A88, 0.92f), kAccent, kAccent.WithAlpha(0.4f), Hex(0xB5F7FF)},
    .chosenFocused = {Hex(0x0C4660), Hex(0x1088AA), Hex(0x9CF4FF), kAccent.WithAlpha(0.6f), kWhite},
};

constexpr ControlColors kLit{Hex(0x4DEEFF), Hex(0x0FB2E8), Hex(0xB5F7FF), kAccent.WithAlpha(0.45f), kInk};
constexpr ControlColors kBrighter{Hex(0x8AF6FF), Hex(0x22CCF8), kWhite, kAccent.WithAlpha(0.7f), kInk};
// The order is that of the names in kNormal: normal, focused, pressed, disabled, chosen,
// chosenFocused. The last two repeat the first two, so being chosen does not change how a primary
// button looks.
constexpr ControlLook kPrimary{kLit, kBrighter, kPressed, kDisabled, kLit, kBrighter};

constexpr ControlColors kResting{kPlate, kPlate, kNoGlow, kNoGlow, kText};
constexpr ControlColors kAwake{Hex(0x223A62, 0.8f), Hex(0x1A2D50, 0.8f), kNoGlow, kNoGlow, kWhite};
constexpr ControlColors kHeld{Hex(0x14587A, 0.9f), Hex(0x14587A, 0.9f), kNoGlow, kNoGlow, kWhite};
// Here too the chosen states repeat the others; a checkbox shows its choice by the tick instead.
constexpr ControlLook kQuiet{kResting, kAwake, kHeld, kDisabled, kResting, kAwake};

}  // namespace

UiShape PanelShape() {
    return {.fill = Hex(0x0B1330, 0.9f),
            .fillEnd = kNight.WithAlpha(0.9f),
            .border = kAccent.WithAlpha(0.45f),
            .borderWidth = 1.5f,
            .glow = kAccent.WithAlpha(0.18f),
            .glowWidth = 24,
            .chamfer = 32};
}

UiShape PlateShape() { return {.fill = kPlate, .chamfer = 14}; }

// Widths without colours: the border and the glow appear once a look supplies them, and a look
// with zero alpha hides them.
UiShape ControlShape() { return {.borderWidth = 1.8f, .glowWidth = 20, .chamfer = 14}; }

// The clear fill leaves the focused control visible inside the ring. No corners are given here.
UiShape FocusRing() {
    return {.fill = kClear,
            .border = kWhite,
            .borderWidth = 2.6f,
            .glow = kAccent.WithAlpha(0.6f),
            .glowWidth = 12};
}

// Each call makes a new copy, which the caller shares as const, so the constants above stay the
// single source of the colours.
std::shared_ptr<const ControlLook> Normal() { return std::make_shared<ControlLook>(kNormal); }
std::shared_ptr<const ControlLook> Primary() { return std::make_shared<ControlLook>(kPrimary); }
std::shared_ptr<const ControlLook> Quiet() { return std::make_shared<ControlLook>(kQuiet); }

}  // namespace vantoro::Looks
