/*
 * Gives the settings' choices their English names. Each list stands in the order of its enum in
 * Options.h, so adding or moving a choice there needs the same change here, or names and choices
 * no longer match.
 */
#include "core/record/Options.h"

#include "core/EnumNames.h"

namespace vantoro {

std::string NameOf(Orientation orientation) {
    return NameAmong(orientation, {"Auto", "Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                   "LandscapeRight", "AutoPortrait", "AutoLandscape"});
}

std::string NameOf(ButtonPosition position) {
    return NameAmong(position, {"BottomLeft", "BottomRight", "TopLeft", "TopRight"});
}

std::string NameOf(ControlsInput input) { return NameAmong(input, {"Touch", "Tilt"}); }

std::string NameOf(ShadowQuality quality) {
    return NameAmong(quality, {"Off", "Low", "Medium", "High", "Ultra"});
}

std::string NameOf(TireSmokeQuality quality) { return NameAmong(quality, {"Off", "Normal", "High"}); }

}  // namespace vantoro
