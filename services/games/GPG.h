#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/games/GamesService.h"

namespace vantoro {

class Global;

/// The game's side of the games service: sign-in, achievements and the cloud saved game.
/// Until the first instance has started the service, the player counts as signed out.
class GPG : public Component {
public:
    static inline Ref<GPG> instance;
    static constexpr char kSavedGameName[] = "VantoroSave";

    /// Asks the device once, and then remembers.
    static bool IsPlayServicesAvailable();
    static bool isPlayServicesAvailable();
    static bool isSigned();
    /// Signs in, or out when signed in.
    static void SignIn();
    static void SignInCallback(bool success);

    static void ShowAchievements();
    static void ShowLeaderboards();
    static void ShowLeaderboard(const std::string& leaderboardID);
    static void UnlockAchievement(const std::string& achievementID);
    static void IncrementAchievement(const std::string& achievementID);
    static void SetLeaderboardScore(const std::string& leaderboardID, std::int64_t score);

    /// Unless `hardSave`, a cloud copy that is newer or has more played time stays.
    static void SaveGlobalToCloud(std::shared_ptr<Global> globalSave, bool hardSave);
    /// The game picked there replaces the live record.
    static void CloudSavesShowSelectUI();
    static void OnSavedGameSelected(SelectionStatus statusSelection, const SavedGame& game,
                                    RequestStatus failure = RequestStatus::Success);
    static void ReadSavedGame(const std::string& filename, GamesService::GameCompletion callback);
    static void WriteSavedGame(const SavedGame& game, std::string savedData,
                               GamesService::GameCompletion callback, int TotalTimePlayed);

    std::shared_ptr<GamesService> service;  ///< Set by the scene.

    void OnFirstFrame() override;

private:
    void Init();
    /// Null unless the service has been started.
    static GamesService* Started();

    bool explicitSignInCall = false;
    bool checkedGooglePlayServices = false, IsGooglePlayGamesAvailableVar = false;
    std::string pngData;  // The saved game's cover.
};

}  // namespace vantoro
