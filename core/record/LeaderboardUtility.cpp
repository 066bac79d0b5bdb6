/*
 * Finds the best distances in the player's list by mode, difficulty and period. The queries share
 * one scan, Best, and differ in the filter they hand it; the period filters turn ticks into
 * calendar days and compare them with the local clock at the moment of the call. The scan skips
 * dates outside the calendar before the filter runs, so the date arithmetic sees just ticks from
 * year 1 to 9999.
 */
#include "core/record/LeaderboardUtility.h"

#include <chrono>

#include "engine/base/Errors.h"
#include "engine/base/Time.h"

namespace vantoro::LeaderboardUtility {
namespace {

using namespace std::chrono;

// A tick is 100 ns: ten to a microsecond, and 86,400 s times 10,000,000 to a day.
constexpr std::int64_t kTicksPerMicrosecond = 10, kTicksPerDay = 864'000'000'000;
constexpr sys_days kFirstDay = 1y / January / 1;
constexpr std::int64_t TicksOf(sys_days day) { return (day - kFirstDay).count() * kTicksPerDay; }
// Ties the written-out constant to this arithmetic: 3,652,059 days of 864,000,000,000 ticks.
static_assert(kCalendarEndTicks == TicksOf(10000y / January / 1));

sys_days DayOf(std::int64_t ticks) { return kFirstDay + days(ticks / kTicksPerDay); }
// Subtracting weekdays gives 0 to 6 days, so a Wednesday goes back 3 and a Sunday stays.
sys_days WeekStart(sys_days day) { return day - (weekday(day) - Sunday); }

year_month MonthOf(std::int64_t ticks) {
    const year_month_day date = DayOf(ticks);
    // The year stays in, so the same month of two years differs.
    return date.year() / date.month();
}

bool InPeriod(std::int64_t date, LeaderboardBestDate period) {
    switch (period) {
        case LeaderboardBestDate::Today: return DayOf(date) == DayOf(NowTicks());
        case LeaderboardBestDate::ThisWeek: return DatesAreInTheSameWeek(date, NowTicks());
        case LeaderboardBestDate::ThisMonth: return DateIsInTheCurrentMonth(date);
        case LeaderboardBestDate::Overall: return true;
    }
    throw NotImplementedError("leaderboardBestDate: " + std::to_string(static_cast<int>(period)));
}

template <class Filter>
LeaderboardRecord* Best(Records& records, Filter passes) {
    LeaderboardRecord* best = nullptr;
    for (LeaderboardRecord& record : records) {
        // Only a damaged save holds such a date.
        if (record.DateTimeTicks < 0 || record.DateTimeTicks >= kCalendarEndTicks) continue;
        // The strict comparison keeps the first of equals: of 500, 700 and 700 the second is
        // chosen.
        if (passes(record) && (!best || record.Distance > best->Distance)) best = &record;
    }
    return best;
}

}  // namespace

std::int64_t NowTicks() {
    return TicksOf(1970y / January / 1) + Calendar::LocalMicroseconds() * kTicksPerMicrosecond;
}

LeaderboardRecord* ChooseBestResult(Records& records, InfinityMode gameMode,
                                    InitialDifficulty initialDifficulty, LeaderboardBestDate period) {
    return Best(records, [&](const LeaderboardRecord& record) {
        if (!InPeriod(record.DateTimeTicks, period) || record.gameMode != gameMode) return false;
        return gameMode == InfinityMode::Standart ||
               (gameMode == InfinityMode::Zen && record.initialDifficulty == initialDifficulty);
    });
}

LeaderboardRecord* ChooseBestResultOverallWithAnyInitialDifficulty(Records& records, InfinityMode gameMode) {
    return Best(records, [&](const LeaderboardRecord& record) { return record.gameMode == gameMode; });
}

LeaderboardRecord* ChooseBestResultOverallInZenAndStandardWithAnyInitialDifficulty(Records& records) {
    return Best(records, [](const LeaderboardRecord&) { return true; });
}

bool DatesAreInTheSameWeek(std::int64_t date1, std::int64_t date2) {
    return WeekStart(DayOf(date1)) == WeekStart(DayOf(date2));
}

bool DateIsInTheCurrentMonth(std::int64_t date1) { return MonthOf(date1) == MonthOf(NowTicks()); }

}  // namespace vantoro::LeaderboardUtility
