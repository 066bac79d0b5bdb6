/*
 * Turns the live record into unlocked achievements. A table pairs each achievement with a measure
 * and a threshold; CheckAchievements walks it, and Reached reads the measure's present figure from
 * the record. Nothing here remembers what has been reported, so a check made while signed out is
 * made up for by the next one after signing in.
 */
#include "services/games/Achievements.h"

#include <algorithm>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/record/LeaderboardUtility.h"
#include "services/games/GPG.h"
#include "services/store/SteamAchievements.h"

namespace vantoro::Achievements {
namespace {

using enum Measure;
using Keys = SteamAchievements;

constexpr Rule kRules[] = {
    {Keys::achievement_first_steps, "firstSteps", GamesPlayed, 1},
    {Keys::achievement_only_forward_no_step_back, "onlyForward", GamesPlayed, 10},
    {Keys::achievement_never_give_up, "neverGiveUp", GamesPlayed, 100},
    {Keys::achievement_zen, "zen", ZenDistance, 10'000},
    {Keys::achievement_master, "master", EnduranceDistance, 10'000},
    {Keys::achievement_short_drive, "shortDrive", AnyDistance, 1'000},
    {Keys::achievement_trip, "trip", AnyDistance, 3'000},
    {Keys::achievement_long_drive, "longDrive", AnyDistance, 5'000},
    {Keys::achievement_grand_tour, "grandTour", AnyDistance, 20'000},
    {Keys::achievement_beginner_collector, "beginnerCollector", VehiclesBought, 1},
};

// A mode without any result counts as 0, which is below every threshold in the table.
int BestDistance(Global& record, InfinityMode mode) {
    const LeaderboardRecord* best = LeaderboardUtility::ChooseBestResultOverallWithAnyInitialDifficulty(
        record.leaderboardRecordList, mode);
    return best ? best->Distance : 0;
}

int Reached(Global& record, Measure measure) {
    switch (measure) {
        case GamesPlayed: return record.AmountOfGamesPlayed;
        case ZenDistance: return BestDistance(record, InfinityMode::Zen);
        case EnduranceDistance: return BestDistance(record, InfinityMode::Standart);
        // The better of the two modes, not their sum: 3'000 in one and 2'500 in the other earn
        // "trip" but not "longDrive".
        case AnyDistance: return std::max(Reached(record, ZenDistance), Reached(record, EnduranceDistance));
        case VehiclesBought: return record.NumberOfVehiclesBought();
    }
    return 0;
}

}  // namespace

std::span<const Rule> Rules() { return kRules; }

void CheckAchievements() {
    const GCtrl& game = *GCtrl::instance;
    for (const Rule& rule : kRules) {
        // The threshold itself is enough: the 10th game earns "onlyForward".
        if (Reached(*game.global, rule.measure) < rule.atLeast) continue;
        GPG::UnlockAchievement(rule.id);
        // Independent of the call above, which does nothing while signed out of the games service.
        if (game.isSteam && game.ispc) SteamAchievements::UnlockSteamAchievement(rule.key);
    }
}

}  // namespace vantoro::Achievements
