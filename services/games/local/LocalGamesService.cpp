/*
 * Provides the games service from files in one folder: a profile for the sign-in, achievements and
 * scores, and a store for saved games. Reports and saved-game requests are put off by Later, and
 * check the sign-in when they run, not when they are made. Changes to the profile go through
 * ChangeProfile, and work on the store goes through UseStore, which turns its exceptions into
 * statuses. Activate has to come first, as it sets the configuration and reads the profile.
 */
#include "services/games/local/LocalGamesService.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace vantoro {
namespace {

std::int64_t Percent(std::int64_t figure) {
    return std::clamp<std::int64_t>(figure, 0, PlayerProfile::kUnlocked);
}

}  // namespace

// The folder must end in a slash, since names are simply appended to it: "data/" gives
// "data/player.xml".
LocalGamesService::LocalGamesService(const std::string& folder, PlayerProfile::Catalogue catalogue,
                                     Screens screens)
    : profilePath(folder + "player.xml"),
      catalogue(std::move(catalogue)),
      store(folder + "saved-games/"),
      screens(std::move(screens)) {}

bool LocalGamesService::Installed() const { return Platform::IsPhone(); }

void LocalGamesService::Activate(Configuration newConfiguration) {
    configuration = newConfiguration;
    // Without a readable file, the player starts from a default profile.
    profile = PlayerProfile::Read(profilePath).value_or(PlayerProfile{});
    if (configuration.debugLog)
        Log::Info("The games service is local, and keeps its player in {}", profilePath);
}

void LocalGamesService::Authenticate(bool silent, Completion done) {
    Later([=, this] {
        // A silent attempt only looks up the remembered choice. An explicit one succeeds only if
        // that choice could be stored.
        signedIn = silent ? profile.staysSignedIn
                          : ChangeProfile([](PlayerProfile& player) { player.staysSignedIn = true; });
        done(signedIn);
    });
}

void LocalGamesService::SignOut() {
    // Cleared first, so the player is signed out at once even if the file cannot be written.
    signedIn = false;
    ChangeProfile([](PlayerProfile& player) { player.staysSignedIn = false; });
}

void LocalGamesService::ShowLeaderboards(const std::string& id) {
    // Filtered as a copy, so scores for leaderboards outside the catalogue stay in the profile.
    PlayerProfile::Figures shown = profile.scores;
    std::erase_if(shown, [&](const auto& score) {
        return !catalogue.leaderboards.contains(score.first) || (!id.empty() && score.first != id);
    });
    screens.leaderboards(shown);
}

void LocalGamesService::ReportProgress(const std::string& id, int percent, Completion done) {
    Report(
        catalogue.achievements.contains(id),
        [=](PlayerProfile& player) { PlayerProfile::Raise(player.achievements, id, Percent(percent)); },
        std::move(done));
}

// A step is one percent.
void LocalGamesService::Increment(const std::string& id, int steps, Completion done) {
    const auto advance = [=](PlayerProfile& player) {
        // The inner clamp mends a stored figure before the step is added, and the outer one limits
        // the sum: a stored -20 and one step give 1, where a single clamp would give 0.
        PlayerProfile::Raise(player.achievements, id, Percent(Percent(player.achievements[id]) + steps));
    };
    Report(catalogue.achievements.contains(id), advance, std::move(done));
}

void LocalGamesService::ReportScore(const std::string& id, std::int64_t score, Completion done) {
    Report(
        catalogue.leaderboards.contains(id),
        [=](PlayerProfile& player) { PlayerProfile::Raise(player.scores, id, score); }, std::move(done));
}

void LocalGamesService::Open(const std::string& filename, ConflictRule resolve, GameCompletion done) {
    Request<SavedGame>([=, this] { return store.Open(filename, resolve); }, std::move(done));
}

void LocalGamesService::ReadData(const SavedGame& game, DataCompletion done) {
    // Only the name is used, so the bytes are those stored when the request runs, whatever
    // revision the caller holds.
    Request<std::string>([this, name = game.filename] { return store.ReadData(name); }, std::move(done));
}

void LocalGamesService::Commit(const SavedGame& game, SavedGameVersion update, GameCompletion done) {
    Request<SavedGame>([=, this] { return store.Commit(game, update); }, std::move(done));
}

void LocalGamesService::ShowPicker(Picker picker, SelectionCompletion done) {
    // The picker's callbacks run after this method has returned, so finish holds a Ref that it can
    // test.
    const Ref<LocalGamesService> self = this;
    PickerContent content{.title = picker.title};
    content.finish = [self, done](SelectionStatus status, const SavedGame& game) {
        if (self) self->Later([=] { done(status, game, RequestStatus::Success); });
    };
    // Listed before the screen opens, so that a failure reaches the caller with its cause and no
    // picker is shown.
    const RequestStatus listed = UseStore([&] { content.games = store.List(); });
    if (listed != RequestStatus::Success) return Later([=] { done(SelectionStatus::Failed, {}, listed); });
    // The first games in the store's order stay: with three listed and a limit of 1, the last two
    // are not offered.
    if (std::ssize(content.games) > picker.mostGames) content.games.resize(picker.mostGames);
    if (picker.allowDelete)
        content.remove = [self](const SavedGame& game) {
            return self->UseStore([&] { self->store.Delete(game.filename); }) == RequestStatus::Success;
        };
    screens.picker(std::move(content));
}

void LocalGamesService::Later(std::function<void()> call) {
    // A call whose service has been destroyed meanwhile is dropped, which is what lets the
    // callbacks use `this`.
    MainThread::PostAfter(kLatency, [service = GetLifeline(), call = std::move(call)] {
        if (service.Alive()) call();
    });
}

// Made to the file as it is now, with the folder locked, so that what another copy of the game has written
// meanwhile stays; and to what this copy holds, so that a file lost or damaged meanwhile takes nothing with
// it. Every change only raises a figure or sets the sign-in, so it means the same on either. The sign-in is
// the file's, what another copy said last, unless the file cannot say; such a file is written over.
bool LocalGamesService::ChangeProfile(const ProfileChange& change) {
    try {
        const std::string folder = std::filesystem::path(profilePath).parent_path();
        // The folder has to exist before it can be locked.
        std::filesystem::create_directories(folder);
        // Held until the method returns, so it covers the read, the merge and the write.
        const Files::FolderLock lock(folder);
        const std::optional<PlayerProfile> current = PlayerProfile::Read(profilePath);
        PlayerProfile changed = current.value_or(profile);
        changed.RaiseFigures(profile);
        // Applied after the merge, so that a step counts from the higher figure: with 30 in the
        // file and 40 held here, one step gives 41.
        change(changed);
        // What other builds of the game keep in the file stays, unless the change leaves no room for it.
        changed.MakeRoomKeeping(catalogue);
        // The write is skipped when the file already says the same, but a file that could not be
        // read is written in any case.
        if (!current || changed != *current) changed.Write(profilePath);
        // Comes after the write, so if that throws, the profile held here is unchanged and the
        // caller gets false.
        profile = std::move(changed);
        return true;
    } catch (const std::runtime_error& e) {
        Log::Warning("Games service: {}", e.what());
        return false;
    }
}

void LocalGamesService::Report(bool known, ProfileChange change, Completion done) {
    // An unknown id or a signed-out player gives false without touching the file, as ChangeProfile
    // is evaluated last.
    Later([=, this] { done(signedIn && known && ChangeProfile(change)); });
}

RequestStatus LocalGamesService::UseStore(const std::function<void()>& use) const {
    if (!configuration.savedGames) return RequestStatus::NotAvailable;
    if (!signedIn) return RequestStatus::NotSignedIn;
    try {
        use();
        return RequestStatus::Success;
    } catch (const std::invalid_argument&) {
        // Not logged, unlike a storage error. An invalid_argument is a logic_error, so the handler
        // below would not catch it.
        return RequestStatus::BadInput;
    } catch (const std::runtime_error& e) {
        Log::Warning("Games service: {}", e.what());
        return RequestStatus::StorageError;
    }
}

template <class Result>
void LocalGamesService::Request(std::function<Result()> use,
                                std::function<void(RequestStatus, const Result&)> done) {
    Later([=, this] {
        // On failure the completion still gets this default value, such as an empty string, so it
        // has to look at the status first.
        Result result;
        const RequestStatus status = UseStore([&] { result = use(); });
        done(status, result);
    });
}

}  // namespace vantoro
