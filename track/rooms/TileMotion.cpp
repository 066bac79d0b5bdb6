/*
 * Converts rotate modes to names and back through one list, which must keep the order of the enum
 * in the header.
 */
#include "track/rooms/TileMotion.h"

#include "core/EnumNames.h"

namespace vantoro {
namespace {

constexpr std::initializer_list<const char*> kModeNames = {"None", "FullLooping", "LimitedLooping",
                                                           "LimitedNonLooping"};

}  // namespace

std::string NameOf(RotateMode mode) { return NameAmong(mode, kModeNames); }

std::optional<RotateMode> RotateModeNamed(std::string_view name) {
    return NamedAmong<RotateMode>(name, kModeNames);
}

}  // namespace vantoro
