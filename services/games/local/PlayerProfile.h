#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vantoro {

/// What the local games service knows of its one player.
struct PlayerProfile {
    using Figures = std::map<std::string, std::int64_t>;
    static constexpr int kUnlocked = 100;

    bool staysSignedIn = false;
    Figures achievements;  ///< Percent done, by id.
    Figures scores;        ///< The best one, by leaderboard.

    /// A missing or damaged file gives a new profile; the game reports its achievements again by itself.
    static PlayerProfile Read(const std::string& path);
    /// Throws when it cannot.
    void Write(const std::string& path) const;

    bool operator==(const PlayerProfile&) const = default;
};

}  // namespace vantoro
