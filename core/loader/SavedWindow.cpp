#include "core/loader/SavedWindow.h"

#include <optional>
#include <utility>

#include "core/record/Global.h"
#include "engine/platform/Platform.h"

namespace vantoro {
namespace {

/// Whether the orientation holds the screen upright or on its side; neither when it lets it turn either way.
std::optional<bool> HoldsUpright(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait:
        case Orientation::PortraitUpsideDown:
        case Orientation::AutoPortrait: return true;
        case Orientation::LandscapeLeft:
        case Orientation::LandscapeRight:
        case Orientation::AutoLandscape: return false;
        case Orientation::Auto: break;
    }
    return std::nullopt;
}

}  // namespace

EngineOptions WithSavedWindow(EngineOptions options) {
    // Start-up applies nothing of unreadable files until the player has chosen what to do with them.
    const std::optional<Global> record = Global::LoadValues(Platform::DataFolder(options));
    if (!record) return options;
    if (!options.phone) {
        options.fullScreen = record->pcFullscreen;
        return options;
    }
    const std::optional<bool> upright = HoldsUpright(record->screenOrientation);
    if (upright && *upright != (options.height > options.width)) std::swap(options.width, options.height);
    return options;
}

}  // namespace vantoro
