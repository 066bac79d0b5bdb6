#pragma once

#include <vector>

#include "core/record/LeaderboardRecord.h"

namespace vantoro {

/// Weeks start on Sunday.
enum class LeaderboardBestDate { Today, ThisWeek, ThisMonth, Overall };

/// The best-distance queries. Each gives null when nothing qualifies, and the earliest of equal records.
/// The result points into the list, so adding to the list spoils it.
namespace LeaderboardUtility {

using Records = std::vector<LeaderboardRecord>;

/// The local date and time, for LeaderboardRecord::DateTimeTicks.
std::int64_t NowTicks();

/// Endurance records of every initial difficulty compete; zen keeps the difficulties apart.
LeaderboardRecord* ChooseBestResult(Records& records, InfinityMode gameMode,
                                    InitialDifficulty initialDifficulty, LeaderboardBestDate period);
LeaderboardRecord* ChooseBestResultOverallWithAnyInitialDifficulty(Records& records, InfinityMode gameMode);
LeaderboardRecord* ChooseBestResultOverallInZenAndStandardWithAnyInitialDifficulty(Records& records);

// Dates are in ticks.
bool DatesAreInTheSameWeek(std::int64_t date1, std::int64_t date2);
bool DateIsInTheCurrentMonth(std::int64_t date1);

}  // namespace LeaderboardUtility
}  // namespace vantoro
