/*
 * Defines the choices that the settings offer and declares their names. The record is written with
 * the numbers, not the names.
 */
#pragma once

#include <string>

namespace vantoro {

// The choices of the settings screen. These numbers are saved.
enum class Orientation {
    Auto,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoPortrait,
    AutoLandscape,
};
enum class ButtonPosition { BottomLeft, BottomRight, TopLeft, TopRight };
enum class ControlsInput { Touch, Tilt };
// A new choice belongs at the end: one put before High would change what a saved 3 means.
enum class ShadowQuality { Off, Low, Medium, High, Ultra };
enum class TireSmokeQuality { Off, Normal, High };

std::string NameOf(Orientation orientation);
std::string NameOf(ButtonPosition position);
std::string NameOf(ControlsInput input);
std::string NameOf(ShadowQuality quality);
std::string NameOf(TireSmokeQuality quality);

}  // namespace vantoro
