// Sign-in, achievements and leaderboards. GPGCloudSave.cpp has the saved game.
#include "services/games/GPG.h"

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "screens/settings/SettingsPanelScript.h"
#include "services/games/Achievements.h"
#include "services/games/CloudSaveCover.h"

namespace vantoro {
namespace {

constexpr float kToastSeconds = 3;

void RefreshSettings() {
    // A sign-in can finish when there is no settings panel, and then there is nothing to refresh.
    if (SettingsPanelScript::instance) SettingsPanelScript::instance->SetGooglePlayGamesScreen();
}

void TellSignedOut(std::string_view screen, const std::string& message) {
    Log::Info("Cannot show {}, not logged in", screen);
    Toast::ShowAppend(message, kToastSeconds);
}

GamesService::Completion LogOutcome(std::string action) {
    // The completion keeps its own copy of the text, as it runs after the caller's string is gone.
    return [action](bool success) { Log::Info("{}: {}", action, success ? "True" : "False"); };
}

}  // namespace

void GPG::OnFirstFrame() {
    // A later instance removes itself, so the first one's service and remembered answers stay in
    // use.
    if (instance) return GetObject().Destroy();
    // Set before Init, because IsPlayServicesAvailable answers false without an instance.
    instance = this;
    GetObject().KeepAcrossScenes();
    Init();
}

void GPG::Init() {
    if (!IsPlayServicesAvailable()) return;
    // Drawn once here, and reused by each write of the saved game.
    pngData = CloudSaveCover().ToPng();
    service->Activate({.savedGames = true, .debugLog = true});
    service->Authenticate(true, SignInCallback);
}

bool GPG::IsPlayServicesAvailable() {
    if (!instance) return false;
    // The exchange returns the old flag while setting it, so the device is asked on the first call
    // only. A call made before there is an instance returns earlier and fixes no answer.
    if (!std::exchange(instance->checkedGooglePlayServices, true))
        instance->IsGooglePlayGamesAvailableVar = isPlayServicesAvailable();
    return instance->IsGooglePlayGamesAvailableVar;
}

bool GPG::isPlayServicesAvailable() { return instance && instance->service->Installed(); }

GamesService* GPG::Started() { return IsPlayServicesAvailable() ? instance->service.get() : nullptr; }

// True only if Started() is not null, which is why the methods below use Started() unchecked once
// this has passed.
bool GPG::isSigned() { return Started() && Started()->SignedIn(); }

void GPG::SignIn() {
    // Stays set from here on, so later outcomes are shown as toasts too. The silent attempt at
    // start-up does not set it.
    instance->explicitSignInCall = true;
    // A device without the service takes the same path as a failed sign-in, with its toast and
    // refresh.
    if (!Started()) return SignInCallback(false);
    if (!isSigned()) return Started()->Authenticate(false, SignInCallback);
    Started()->SignOut();
    RefreshSettings();
}

void GPG::SignInCallback(bool success) {
    Log::Info("{}", success ? "GPG Signed in!" : "GPG Sign-in failed...");
    if (instance && instance->explicitSignInCall)
        Toast::ShowAppend(success ? L::GooglePlaySignedIn : L::GooglePlaySignInFailed, kToastSeconds, true);
    // Nothing is reported while signed out, and the check at start-up comes before the silent sign-in.
    if (success && GCtrl::instance && GCtrl::instance->globalLoaded) Achievements::CheckAchievements();
    RefreshSettings();
}

void GPG::ShowAchievements() {
    if (!isSigned()) return TellSignedOut("Achievements", L::CannotShowAchievementsNotLoggedIn);
    Started()->ShowAchievements();
}

void GPG::ShowLeaderboards() {
    if (!isSigned()) return TellSignedOut("Leaderboards", L::CannotShowLeaderboardsNotLoggedIn);
    Started()->ShowLeaderboards("");
}

void GPG::ShowLeaderboard(const std::string& leaderboardID) {
    // SignIn cannot sign the player out here, as it does so only when signed in. The leaderboard
    // does not open afterwards by itself.
    if (!isSigned()) return SignIn();
    Started()->ShowLeaderboards(leaderboardID);
}

void GPG::UnlockAchievement(const std::string& achievementID) {
    if (!isSigned()) return;
    Started()->ReportProgress(achievementID, 100, LogOutcome("Achievement " + achievementID + " Unlock"));
}

void GPG::IncrementAchievement(const std::string& achievementID) {
    if (!isSigned()) return;
    Started()->Increment(achievementID, 1, LogOutcome("Achievement " + achievementID + " Increment"));
}

void GPG::SetLeaderboardScore(const std::string& leaderboardID, std::int64_t score) {
    // A score that comes while signed out is dropped, not kept for later.
    if (!isSigned()) return;
    Started()->ReportScore(leaderboardID, score, LogOutcome("Leaderboard " + leaderboardID + " Unlock"));
}

}  // namespace vantoro
