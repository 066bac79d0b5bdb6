/*
 * Checks which saved result counts as the best for a mode, a difficulty and a period. The clock is
 * fixed to a Sunday midnight, so the limits of the periods fall on known ticks. The choices return
 * pointers into the record list itself, which lets a test tell equal results apart by position.
 */
#include "core/record/LeaderboardUtility.h"

#include "engine/base/Time.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using namespace LeaderboardUtility;
using enum InfinityMode;
using enum InitialDifficulty;
using enum LeaderboardBestDate;
using LeaderboardUtilityTest = EngineFixture;

// A tick is 100 ns: 86,400 s times 10,000,000.
constexpr std::int64_t kDay = 864'000'000'000;
constexpr std::int64_t kSunday = 638'456'256'000'000'000;  // The start of 10 March 2024.

TEST_F(LeaderboardUtilityTest, PeriodsFollowTheCalendarWithWeeksFromSunday) {
    Calendar::Supply(1'710'028'800'000'000);
    ASSERT_EQ(NowTicks(), kSunday);
    // The tick before Sunday is still March but last week; nine days and a tick back is 29
    // February; 366 days back is 10 March 2023, the same day of another year. The last two dates
    // count in no period, not even Overall.
    const std::pair<std::int64_t, std::vector<LeaderboardBestDate>> cases[] = {
        {kSunday + kDay - 1, {Today, ThisWeek, ThisMonth, Overall}},
        {kSunday + 7 * kDay - 1, {ThisWeek, ThisMonth, Overall}},
        {kSunday - 1, {ThisMonth, Overall}},
        {kSunday - 9 * kDay - 1, {Overall}},
        {kSunday - 366 * kDay, {Overall}},
        {-1, {}},
        {INT64_MAX, {}},
    };
    for (const auto& [date, expected] : cases) {
        Records records{{date, 1}};
        std::vector<LeaderboardBestDate> periods;
        for (LeaderboardBestDate period : {Today, ThisWeek, ThisMonth, Overall})
            if (ChooseBestResult(records, Standart, Normal, period)) periods.push_back(period);
        EXPECT_EQ(periods, expected) << date;
    }
}

TEST_F(LeaderboardUtilityTest, OnlyZenKeepsDifficultiesApartAndTheEarlierOfEqualsWins) {
    Records records{
        {0, 10, Normal, Standart}, {0, 20, Extreme, Standart}, {0, 20, Normal, Standart}, {0, 30, Hard, Zen}};
    // Records 1 and 2 tie at 20, and asking for Normal does not favour the second of them.
    EXPECT_EQ(ChooseBestResult(records, Standart, Normal, Overall), &records[1]);
    EXPECT_EQ(ChooseBestResult(records, Zen, Normal, Overall), nullptr);
    EXPECT_EQ(ChooseBestResult(records, Zen, Hard, Overall), &records[3]);
    EXPECT_EQ(ChooseBestResultOverallWithAnyInitialDifficulty(records, Standart), &records[1]);
    EXPECT_EQ(ChooseBestResultOverallInZenAndStandardWithAnyInitialDifficulty(records), &records[3]);
}

}  // namespace
}  // namespace vantoro
