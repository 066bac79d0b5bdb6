#pragma once

#include "engine/math/Color.h"

/// The colours of the whole interface.
namespace vantoro::Palette {

inline constexpr Color kAccent = Color::Hex(0x22E4FF);
inline constexpr Color kText = Color::Hex(0xF0F7FF);
inline constexpr Color kTextDim = Color::Hex(0x9DB0CC);
inline constexpr Color kTextDisabled = Color::Hex(0x56637C);
inline constexpr Color kInk = Color::Hex(0x04101C);    ///< Text on the accent colour.
inline constexpr Color kNight = Color::Hex(0x060A18);  ///< Panels and shades, at various alphas.
inline constexpr Color kLine = Color::Hex(0x7FA8E0, 0.3f);
// Only for results: better and worse, won and lost.
inline constexpr Color kGood = Color::Hex(0x5CFFA8);
inline constexpr Color kBad = Color::Hex(0xFF5470);

}  // namespace vantoro::Palette

/// Its measures, in canvas units. The screen is at least 920 by 920 of them.
namespace vantoro::Metrics {

inline constexpr float kMargin = 24;  ///< From the edge of the screen.
inline constexpr float kGap = 16;     ///< Between neighbours.
inline constexpr float kPadding = 32;
inline constexpr float kControlHeight = 80;
inline constexpr float kPrimaryHeight = 100;
inline constexpr float kDialogWidth = 640;
inline constexpr float kPanelWidth = 872;  ///< The widest that always fits.

}  // namespace vantoro::Metrics
