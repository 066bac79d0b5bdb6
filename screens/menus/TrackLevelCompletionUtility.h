#pragma once

#include <string>

#include "core/GameMode.h"

/// The best time of each level on each difficulty, in seconds, kept in the record.
namespace vantoro::TrackLevelCompletionUtility {

int LevelCount(int chapter);
/// Without a completion `bestTime` becomes 0.
bool checkIfLevelIsCompletedOnDifficulty(int chapter, int levelNumber, InitialDifficulty initDifficulty,
                                         float& bestTime);
bool IsCompleted(int chapter, int levelNumber, InitialDifficulty initDifficulty);
/// Without a completion `bestTime` becomes -1.
bool checkIfLevelIsCompletedOnAnyDifficulty(int chapter, int levelNumber, float& bestTime);
/// Stores and saves a first or a faster time.
void SetBestLevelTime(int chapter, int level, InitialDifficulty initDifficulty, float time);
std::string GetTimeString(float time, bool thousandFractionPrecision);

}  // namespace vantoro::TrackLevelCompletionUtility
