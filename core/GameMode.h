#pragma once

#include <string>

namespace vantoro {

// These numbers are saved.
enum class GameMode { Infinity, Track };
enum class InfinityMode { Standart, Zen };
enum class InitialDifficulty { Normal, Hard, Extreme };

/// The value's name as written above, or its number when it has none.
std::string NameOf(GameMode mode);
std::string NameOf(InfinityMode mode);
std::string NameOf(InitialDifficulty difficulty);

}  // namespace vantoro
