/*
 * Lists the causes of a lost run and gives their names, in the enum's order.
 */
#pragma once

#include <string>

#include "core/EnumNames.h"

namespace vantoro {

enum class LostCause { Circling, Fall, Collision, WrongCheckpointOrder };

inline std::string NameOf(LostCause cause) {
    return NameAmong(cause, {"Circling", "Fall", "Collision", "WrongCheckpointOrder"});
}

}  // namespace vantoro
