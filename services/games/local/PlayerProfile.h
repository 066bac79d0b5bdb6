#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace vantoro {

/// What the local games service knows of its one player.
struct PlayerProfile {
    using Figures = std::map<std::string, std::int64_t>;
    /// The achievements and leaderboards that the service has for the game, by id.
    struct Catalogue {
        std::set<std::string> achievements, leaderboards;
    };
    static constexpr int kUnlocked = 100;
    /// The game's own ten achievements take well under a kilobyte; the rest is room for what other builds of
    /// the game keep in the same file. A longer file is damaged.
    static constexpr std::size_t kMostFileBytes = 64 << 10;

    bool staysSignedIn = false;
    Figures achievements;  ///< Percent done, by id.
    Figures scores;        ///< The best one, by leaderboard.

    /// Null when the file is missing, damaged or too long: it then says nothing of the player, not even that
    /// they are new or signed out. An id listed twice has the higher of its figures.
    static std::optional<PlayerProfile> Read(const std::string& path);
    /// Throws when it cannot, or when the file would be longer than Read takes.
    void Write(const std::string& path) const;
    /// Where the file would be longer than Read takes, drops figures of what `known` does not have, the
    /// longest first, until it is not: as few as that takes, and none of what `known` has.
    void MakeRoomKeeping(const Catalogue& known);
    /// Takes each figure at the higher of the two, as every change only raises one. The sign-in stays this
    /// one's.
    void RaiseFigures(const PlayerProfile& other);
    /// Takes the one figure at the higher of what it was and `figure`.
    static void Raise(Figures& figures, const std::string& id, std::int64_t figure);

    bool operator==(const PlayerProfile&) const = default;

private:
    std::string Text() const;
};

}  // namespace vantoro
