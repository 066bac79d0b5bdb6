#pragma once

#include <cstdint>

#include "core/GameMode.h"

namespace vantoro {

/// 1 January of the year 10000 in LeaderboardRecord::DateTimeTicks, where the calendar ends.
inline constexpr std::int64_t kCalendarEndTicks = 3'155'378'976'000'000'000;

/// One best distance of the infinite mode.
struct LeaderboardRecord {
    std::int64_t DateTimeTicks = 0;  ///< 100 ns ticks since 1 January of the year 1, on the local clock.
    int Distance = 0;                ///< Displayed metres.
    InitialDifficulty initialDifficulty = InitialDifficulty::Normal;
    InfinityMode gameMode = InfinityMode::Standart;

    bool operator==(const LeaderboardRecord&) const = default;
};

}  // namespace vantoro
