#pragma once

#include <cstdint>

#include "core/GameMode.h"

namespace vantoro {

/// One best distance of the infinite mode.
struct LeaderboardRecord {
    std::int64_t DateTimeTicks = 0;  ///< 100 ns ticks since 1 January of the year 1, on the local clock.
    int Distance = 0;                ///< Displayed metres.
    InitialDifficulty initialDifficulty = InitialDifficulty::Normal;
    InfinityMode gameMode = InfinityMode::Standart;

    bool operator==(const LeaderboardRecord&) const = default;
};

}  // namespace vantoro
