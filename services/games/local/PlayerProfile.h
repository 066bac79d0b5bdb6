#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace vantoro {

/// What the local games service knows of its one player.
struct PlayerProfile {
    using Figures = std::map<std::string, std::int64_t>;
    static constexpr int kUnlocked = 100;
    /// The game writes its ten achievements and no scores, well under a kilobyte. A longer file is damaged.
    static constexpr std::size_t kMostFileBytes = 64 << 10;

    bool staysSignedIn = false;
    Figures achievements;  ///< Percent done, by id.
    Figures scores;        ///< The best one, by leaderboard.

    /// A missing, damaged or too long file gives a new profile; the game reports its achievements again by
    /// itself, and the next change writes over the file.
    static PlayerProfile Read(const std::string& path);
    /// Throws when it cannot.
    void Write(const std::string& path) const;

    bool operator==(const PlayerProfile&) const = default;
};

}  // namespace vantoro
