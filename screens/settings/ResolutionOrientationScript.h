#pragma once

#include "engine/platform/Display.h"

namespace vantoro {

/// Applies the record's resolution and orientation to a phone's screen. `oldResolution` is the percentage
/// that the screen has now. The delayed forms run on the game controller.
struct ResolutionOrientationScript {
    static void SetResolution(int oldResolution, bool showToastResolution);
    static void SetResolutionWhenResolutionShowsNotZero(int oldResolution, bool showToastResolution);
    static void SetResolutionWithTwoFrameDelay(int oldResolution, bool showToastResolution);
    static void SetResolutionWithDelay(int oldResolution, float delay, bool showToastResolution);

    static void SetScreenOrientation();
    /// Swaps a reduced resolution's width and height when a turn has left them the wrong way round.
    static void CheckResolutionAfterOrientationChange(ScreenTurn oldOrientation);

    /// Whether the game has ever set a pixel size of its own.
    static inline bool modifiedResolution = false;
};

}  // namespace vantoro
