#pragma once

#include <span>

namespace vantoro::Achievements {

/// What an achievement is earned by.
enum class Measure { GamesPlayed, ZenDistance, EnduranceDistance, AnyDistance, VehiclesBought };

struct Rule {
    const char* key;
    const char* id;  ///< What the games service knows it by.
    Measure measure;
    int atLeast;  ///< Distances are in metres.
};

std::span<const Rule> Rules();
/// Reports every achievement that the live record has earned, again each time.
void CheckAchievements();

}  // namespace vantoro::Achievements
