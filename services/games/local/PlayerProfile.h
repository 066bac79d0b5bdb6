#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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

    /// Null when the file is missing, damaged or too long: it then says nothing of the player, not even that
    /// they are new or signed out.
    static std::optional<PlayerProfile> Read(const std::string& path);
    /// Throws when it cannot.
    void Write(const std::string& path) const;
    /// Takes each figure at the higher of the two, as every change only raises one. The sign-in stays this
    /// one's.
    void RaiseFigures(const PlayerProfile& other);
    /// Takes the one figure at the higher of what it was and `figure`.
    static void Raise(Figures& figures, const std::string& id, std::int64_t figure);

    bool operator==(const PlayerProfile&) const = default;
};

}  // namespace vantoro
