#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantoro {

enum class RequestStatus { Success, NotAvailable, NotSignedIn, BadInput, StorageError };
enum class SelectionStatus { Selected, Closed, Failed };
std::string NameOf(RequestStatus status);

/// What is stored beside a saved game's bytes.
struct SavedGameDetails {
    int playedSeconds = 0;
    std::string description;
    std::string coverPng;
};

/// One version of a saved game.
struct SavedGame {
    std::string filename;
    SavedGameDetails details;
    std::int64_t revision = 0;  ///< The service's own: tells which version a commit was based on.
};

/// One side of a conflict.
struct SavedGameVersion {
    SavedGameDetails details;
    std::string data;
};
enum class ConflictChoice { Base, Unmerged };

/// A games service. Completions come later, on the main thread, and never after the service is destroyed.
class GamesService {
public:
    using Completion = std::function<void(bool success)>;
    using GameCompletion = std::function<void(RequestStatus, const SavedGame&)>;
    using DataCompletion = std::function<void(RequestStatus, const std::string& data)>;
    /// `failure` tells why a picker could not open; it is Success otherwise.
    using SelectionCompletion = std::function<void(SelectionStatus, const SavedGame&, RequestStatus failure)>;
    using ConflictRule =
        std::function<ConflictChoice(const SavedGameVersion& base, const SavedGameVersion& unmerged)>;

    struct Configuration {
        bool savedGames = false, debugLog = false;
    };
    struct Picker {
        std::string title;
        int mostGames = 1;
        bool allowDelete = false;
    };

    virtual ~GamesService() = default;

    /// Whether this device has the service at all.
    virtual bool Installed() const = 0;
    virtual void Activate(Configuration configuration) = 0;

    /// A silent attempt succeeds only for a player who signed in before.
    virtual void Authenticate(bool silent, Completion done) = 0;
    virtual void SignOut() = 0;
    virtual bool SignedIn() const = 0;

    virtual void ShowAchievements() = 0;
    /// An empty id shows them all.
    virtual void ShowLeaderboards(const std::string& id) = 0;
    virtual void ReportProgress(const std::string& achievementId, int percent, Completion done) = 0;
    virtual void Increment(const std::string& achievementId, int steps, Completion done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion done) = 0;

    /// A name never written opens as an empty game. `resolve` settles what concurrent commits left behind.
    virtual void Open(const std::string& filename, ConflictRule resolve, GameCompletion done) = 0;
    virtual void ReadData(const SavedGame& game, DataCompletion done) = 0;
    virtual void Commit(const SavedGame& game, SavedGameVersion update, GameCompletion done) = 0;
    virtual void ShowPicker(Picker picker, SelectionCompletion done) = 0;
};

}  // namespace vantoro
