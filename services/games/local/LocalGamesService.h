#pragma once

#include "engine/base/Ref.h"
#include "services/games/local/PlayerProfile.h"
#include "services/games/local/SavedGameStore.h"

namespace vantoro {

/// What the saved-game picker shows, and what it can do.
struct PickerContent {
    std::string title;
    std::vector<SavedGame> games;
    /// Returns whether the game is gone. Unset when deleting is not allowed.
    std::function<bool(const SavedGame&)> remove;
    /// To be called once, as the picker closes.
    std::function<void(SelectionStatus, const SavedGame&)> finish;
};

/// A games service for one player, kept in a folder on this device. Only a phone has it.
class LocalGamesService : public GamesService, public Object {
public:
    /// How long each request takes, in seconds.
    static constexpr float kLatency = 0.1f;

    /// Each puts a screen up.
    struct Screens {
        std::function<void(const PlayerProfile::Figures& percentDone)> achievements;
        std::function<void(const PlayerProfile::Figures& scores)> leaderboards;
        std::function<void(PickerContent)> picker;
    };

    /// The text of `folder` ends in a separator. The service reports and shows only what `catalogue` has, and
    /// a report of anything else fails; what else the player's file holds, another build's, it keeps.
    LocalGamesService(const std::string& folder, PlayerProfile::Catalogue catalogue, Screens screens);

    bool Installed() const override;
    void Activate(Configuration configuration) override;

    void Authenticate(bool silent, Completion done) override;
    void SignOut() override;
    bool SignedIn() const override { return signedIn; }

    void ShowAchievements() override { screens.achievements(profile.achievements); }
    void ShowLeaderboards(const std::string& id) override;
    void ReportProgress(const std::string& achievementId, int percent, Completion done) override;
    void Increment(const std::string& achievementId, int steps, Completion done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion done) override;

    void Open(const std::string& filename, ConflictRule resolve, GameCompletion done) override;
    void ReadData(const SavedGame& game, DataCompletion done) override;
    void Commit(const SavedGame& game, SavedGameVersion update, GameCompletion done) override;
    void ShowPicker(Picker picker, SelectionCompletion done) override;

private:
    using ProfileChange = std::function<void(PlayerProfile&)>;

    void Later(std::function<void()> call);
    /// Keeps the change only if it could be written.
    bool ChangeProfile(const ProfileChange& change);
    void Report(bool known, ProfileChange change, Completion done);
    RequestStatus UseStore(const std::function<void()>& use) const;
    template <class Result>
    void Request(std::function<Result()> use, std::function<void(RequestStatus, const Result&)> done);

    std::string profilePath;
    PlayerProfile::Catalogue catalogue;
    SavedGameStore store;
    Screens screens;
    Configuration configuration;
    PlayerProfile profile;
    bool signedIn = false;
};

}  // namespace vantoro
