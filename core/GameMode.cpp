/*
 * Names the mode enums by position, so each list must keep the order of its enum in the header.
 */
#include "core/GameMode.h"

#include "core/EnumNames.h"

namespace vantoro {

std::string NameOf(GameMode mode) { return NameAmong(mode, {"Infinity", "Track"}); }
std::string NameOf(InfinityMode mode) { return NameAmong(mode, {"Standart", "Zen"}); }
std::string NameOf(InitialDifficulty difficulty) {
    return NameAmong(difficulty, {"Normal", "Hard", "Extreme"});
}

}  // namespace vantoro
