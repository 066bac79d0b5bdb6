/*
 * Plays through the games service on a phone build: signing in, achievements, and the saved game
 * in the cloud. The service keeps its state in files under the data folder, a player's profile and
 * a folder of saved games, so the tests plant, damage or read those files directly and compare
 * them with what the screens show. The fixture starts each test signed in and on the settings
 * screen. The service answers after a delay, which is why the fixture's clicks and key taps wait,
 * and why a bare call to it is followed by WaitForService. Relaunching drops what the game held in
 * memory and leaves what the files kept.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

#include "core/Toast.h"
#include "core/record/SaveText.h"
#include "core/text/L.h"
#include "engine/assets/Image.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/music/MusicManager.h"
#include "services/ServiceScreen.h"
#include "services/ads/GMA.h"
#include "services/games/Achievements.h"
#include "services/games/GPG.h"
#include "services/games/local/PlayerProfile.h"
#include "services/games/local/SavedGameStore.h"
#include "tests/support/AbsurdRecord.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Pipe.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiAudit.h"
#include "track/LostCause.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// A save marked with a version that this game does not accept, encoded as save data is. An
// autosave must spare it and a load must refuse it.
std::string NewerSave() {
    return Global::EncDec("<Global><version>2</version></Global>", Global::shift, true);
}

// Root reads a file whatever its mode. So that the game meets its files as a player would, `work` runs in a
// copy of the game that gives root up, when it has it, for a user who then owns `folder`. Gives 0 when every
// expectation there held.
int AsAPlayer(const std::string& folder, const std::function<void()>& work) {
    ChildProcess player([&] {
        constexpr uid_t kPlayer = 65534;  // nobody
        // Files change hands while the process is still root. Then groups go before the user id,
        // because after setuid it would no longer have the right to change them.
        if (geteuid() == 0) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
                if (lchown(entry.path().c_str(), kPlayer, kPlayer) != 0) return 2;
            if (lchown(folder.c_str(), kPlayer, kPlayer) != 0 || setgroups(0, nullptr) != 0 ||
                setgid(kPlayer) != 0 || setuid(kPlayer) != 0)
                return 2;
        }
        work();
        // Failures recorded in the child stay in the child, so its exit status carries them over:
        // 1 for a failed expectation, 2 when root could not be given up.
        return testing::Test::HasFailure() ? 1 : 0;
    });
    return player.Wait();
}

class GamesServiceTest : public GameFixture {
protected:
    // The members below are already set up when this body runs. It ends signed in, on the settings
    // screen, so one more click on SignIn signs out.
    GamesServiceTest() {
        LaunchPhone();
        Menus::Click(Screens().SettingsButton);
        Click("SignIn");
    }

    // Ends in the main menu, so a test that needs the service's buttons must open the settings
    // again.
    void LaunchPhone() {
        Launch({.phone = true});
        Menus::AnswerConsent();
    }

    // Long enough for the service's delayed answer. Without it, a file or message would be looked
    // at before the request had been carried out.
    void WaitForService() { RunSeconds(0.6f); }
    void Click(std::string_view button) {
        Menus::Click(button);
        WaitForService();
    }
    void Tap(Key key) {
        PlayerInput::Tap(key);
        WaitForService();
    }
    void LoadFromCloud() {
        Click("LoadCloudSave");
        Click("Load");
    }
    void Autosave() {
        // Moves the time mark up to now before saving, so that the waits between saves are not
        // counted as played. The autosave cases differ by a single second, 500 against 501.
        Game().PrevTimeChecked = Time::Game();
        Global::Save(Game().global);
        WaitForService();
    }

    static SavedGameVersion Version(int playedSeconds, int diamonds) {
        // A copy, so the live record keeps its values. The diamonds serve as a tag by which a test
        // tells which version it met later.
        Global record = Record();
        record.TotalTimePlayed = playedSeconds;
        record.d = diamonds;
        return {{playedSeconds}, SaveText::Write(record)};
    }
    SavedGame OpenCloud() { return cloud.Open(GPG::kSavedGameName, nullptr); }
    // Opens the current copy for every commit and builds on it, so putting one version after
    // another makes no conflict.
    void PutInCloud(const SavedGameVersion& version) { cloud.Commit(OpenCloud(), version); }
    std::string CloudData() { return cloud.ReadData(GPG::kSavedGameName); }
    int CloudDiamonds() {
        Global record(Language::EN);
        SaveText::Read(CloudData(), record);
        return record.d;
    }

    /// What the player's file holds at the next launch, which must find the player signed in still.
    std::optional<PlayerProfile> UnlockThenRelaunch(const char* id) {
        // The relaunch drops the profile held in memory, so being signed in afterwards proves that
        // the file was readable. The result is empty when it cannot be read now.
        GPG::UnlockAchievement(id);
        WaitForService();
        LaunchPhone();
        EXPECT_TRUE(GPG::isSigned());
        return PlayerProfile::Read(profilePath);
    }

    /// As the achievements screen shows them.
    std::vector<std::string> Unlocked() {
        // Needs the settings screen and returns to it by Escape. The ids come in the order of the
        // rules, whereas a profile lists its achievements by name, so expectations on the two are
        // ordered differently.
        Click("Achievements");
        std::vector<std::string> ids;
        SceneObject& screen = *Scenes::Find("AchievementsScreen");
        for (const auto& rule : Achievements::Rules())
            if (screen.FindDescendant(rule.id)->FindDescendant("check icon")) ids.push_back(rule.id);
        Tap(Key::Escape);
        return ids;
    }

    const std::string profilePath = dataFolder.Path() + "games-service/player.xml";
    const std::string cloudFolder = dataFolder.Path() + "games-service/saved-games/";
    // Declared after cloudFolder, which it is built from, since members are initialised in the
    // order of their declaration. It works on the same files as the game.
    SavedGameStore cloud{cloudFolder};
};

TEST_F(GamesServiceTest, SignInLastsAcrossLaunchesUntilSignOutAndNeverOnADesktop) {
    EXPECT_EQ(Toast::Message(), L::GooglePlaySignedIn);
    // A desktop launch over the same files: the profile says that the player stays signed in, and
    // the desktop must not act on it.
    Launch();
    EXPECT_FALSE(GPG::isSigned());
    LaunchPhone();
    EXPECT_TRUE(GPG::isSigned());
    // Signing in at the start is silent; only the button announces it.
    EXPECT_EQ(Toast::Message(), "");

    Menus::Click(Screens().SettingsButton);
    // Signs out, as the player is signed in. The cloud buttons are then gone, which the throwing
    // click shows.
    Click("SignIn");
    EXPECT_THROW(Menus::Click("LoadCloudSave"), std::runtime_error);
    LaunchPhone();
    EXPECT_FALSE(GPG::isSigned());
}

TEST_F(GamesServiceTest, APipeInPlaceOfThePlayersFileFailsTheSignInWithoutWaiting) {
    fs::remove(dataFolder.Path() + "games-service/player.xml");
    // Opening a pipe normally waits for its other end, so a game that opened it like a file would
    // hang here, both at the launch and on the click. The name must be free before the pipe can be
    // made.
    const Pipe pipe(dataFolder.Path() + "games-service/player.xml");
    LaunchPhone();
    EXPECT_FALSE(GPG::isSigned());
    Menus::Click(Screens().SettingsButton);
    Click("SignIn");
    EXPECT_EQ(Toast::Message(), L::GooglePlaySignInFailed);
    EXPECT_TRUE(Logged("Cannot write " + pipe.path + ": it is not a file"));
    EXPECT_FALSE(pipe.Fed());
}

TEST_F(GamesServiceTest, EverySignInReportsWhatTheRecordHasEarned) {
    EXPECT_THAT(Unlocked(), ElementsAre("beginnerCollector")) << "signed in by the button";
    // Signs out first, so that the record changes while nothing can be reported. The next click
    // signs in and has to report it all at once.
    Click("SignIn");
    Record().AmountOfGamesPlayed = 10;
    Record().leaderboardRecordList = {{0, 12'000, InitialDifficulty::Normal, InfinityMode::Zen}, {0, 900}};
    Click("SignIn");
    EXPECT_THAT(Unlocked(), ElementsAre("firstSteps", "onlyForward", "zen", "shortDrive", "trip", "longDrive",
                                        "beginnerCollector"))
        << "signed in again by the button";

    // A first launch, by a player who stays signed in from elsewhere.
    for (const char* file : {"s.ser", "sb.ser"}) fs::remove(dataFolder.Path() + file);
    // Lists no achievements, so whatever the screen shows next was reported by the sign-in at the
    // start, from a record that is new as well.
    PlayerProfile{.staysSignedIn = true}.Write(dataFolder.Path() + "games-service/player.xml");
    LaunchPhone();
    Menus::Click(Screens().SettingsButton);
    EXPECT_EQ(Record().AmountOfGamesPlayed, 0);
    EXPECT_THAT(Unlocked(), ElementsAre("beginnerCollector")) << "signed in at the start";
}

// The other copy of the game started with the same profile; each then unlocks one.
TEST_F(GamesServiceTest, WhatTwoCopiesOfTheGameUnlockIsAllKept) {
    // The child inherits this game's memory as it stands, then goes its own way: what it unlocks
    // reaches this copy only through the file.
    ChildProcess otherCopy([&] {
        GPG::UnlockAchievement("zen");
        WaitForService();
        return 0;
    });
    EXPECT_EQ(otherCopy.Wait(), 0);
    // This copy still holds a profile without zen. Writing that over the file would lose it, so
    // the write has to take in what the file has gained.
    GPG::UnlockAchievement("trip");
    WaitForService();
    EXPECT_THAT(
        PlayerProfile::Read(dataFolder.Path() + "games-service/player.xml").value().achievements,
        testing::IsSupersetOf({std::pair<const std::string, std::int64_t>{"zen", 100}, {"trip", 100}}));
}

// This copy holds what it read at the start and what it unlocked since; then the file is lost, damaged,
// padded past what the game reads, or made unreadable by its owner, and one more is unlocked. The next launch
// reads it all.
TEST_F(GamesServiceTest, AnUnlockOverAPlayersFileThatCannotBeReadKeepsEveryAchievementHeld) {
    // The returned function keeps its own copy of the text and writes it only when called, after
    // the game has read the good file.
    const auto replacedBy = [&](std::string text) {
        return [&, text] { Files::WriteAtomically(profilePath, text); };
    };
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"missing", [&] { fs::remove(profilePath); }, false},
        {"cut short", replacedBy(R"(<player staysSignedIn="true"><achievement id="zen">10)"), false},
        {"not XML", replacedBy("\xFF not a player's file"), false},
        {"no player in it", replacedBy("<Global/>"), false},
        {"too long", replacedBy(std::string(PlayerProfile::kMostFileBytes + 1, ' ')), false},
        {"unreadable by its owner", [&] { fs::permissions(profilePath, fs::perms::owner_write); }, true},
    };
    // The damage falls between two unlocks. By then zen was read from the file, beginnerCollector
    // was reported at the launch and trip was unlocked since, so when longDrive is written the
    // first three can come only from memory.
    for (const auto& [name, damage, asPlayer] : cases) {
        SCOPED_TRACE(name);
        const auto unlockOverIt = [&] {
            PlayerProfile{.staysSignedIn = true, .achievements = {{"zen", 100}}}.Write(profilePath);
            LaunchPhone();
            GPG::UnlockAchievement("trip");
            WaitForService();
            damage();
            const std::optional<PlayerProfile> written = UnlockThenRelaunch("longDrive");
            // Leaves only the lambda when it fails, so the remaining cases still run.
            ASSERT_TRUE(written);
            EXPECT_THAT(written->achievements,
                        ElementsAre(Pair("beginnerCollector", 100), Pair("longDrive", 100), Pair("trip", 100),
                                    Pair("zen", 100)));
        };
        // Root would read the file in spite of its mode, so this case, relaunch included, runs in
        // the child. The others need no such care.
        if (asPlayer)
            EXPECT_EQ(AsAPlayer(dataFolder.Path(), unlockOverIt), 0);
        else
            unlockOverIt();
    }
}

// Each file is one that the game reads, though it did not write it, and holds what another build of the game
// keeps beside this one's. One more unlock and the next launch must still read it all: what the other build
// keeps stays, but where it leaves no room for the unlock, and then only the longest of it goes.
TEST_F(GamesServiceTest, AnUnlockOverAPlayersFileOfWhatTheGameDoesNotHaveKeepsItReadable) {
    using Figures = PlayerProfile::Figures;
    const Figures others{{"achievement_old_jump", 100}, {"renamed", 40}};
    const Figures otherScores{{"fastest", 1234}};
    // Makes a file 8 bytes under the limit, too full for another achievement. It is first written
    // with an empty name to measure everything else: with a limit of 1000 and 300 bytes measured,
    // a name of 692 letters gives 992. The argument says whether the long name goes among the
    // achievements or the scores.
    const auto nearlyFull = [&](Figures PlayerProfile::*padded) {
        PlayerProfile player{.staysSignedIn = true, .achievements = others, .scores = otherScores};
        player.achievements["zen"] = 100;
        (player.*padded)[""] = 1;
        player.Write(profilePath);
        const std::size_t rest = fs::file_size(profilePath);
        (player.*padded).erase("");
        (player.*padded)[std::string(PlayerProfile::kMostFileBytes - 8 - rest, 'x')] = 1;
        player.Write(profilePath);
        return Files::Read(profilePath);
    };
    const std::string otherBuilds = R"(<player staysSignedIn="true"><achievement id="zen">100</achievement>)"
                                    R"(<achievement id="achievement_old_jump">100</achievement>)"
                                    R"(<achievement id="renamed">40</achievement>)"
                                    R"(<score id="fastest">1234</score></player>)";
    // In the last file zen stands at 100 and then at 5: the later, lower figure must not take the
    // achievement back.
    const std::pair<const char*, std::string> files[] = {
        {"another build's achievements and scores", otherBuilds},
        {"an unknown achievement that nearly fills it", nearlyFull(&PlayerProfile::achievements)},
        {"an unknown leaderboard that nearly fills it", nearlyFull(&PlayerProfile::scores)},
        {"zen listed twice, unlocked first",
         R"(<player staysSignedIn="true"><achievement id="zen">100</achievement>)"
         R"(<achievement id="zen">5</achievement><achievement id="achievement_old_jump">100</achievement>)"
         R"(<achievement id="renamed">40</achievement><score id="fastest">1234</score></player>)"},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        Files::WriteAtomically(profilePath, file);
        LaunchPhone();
        const std::optional<PlayerProfile> written = UnlockThenRelaunch("trip");
        EXPECT_TRUE(written);
        // Goes on to the next file, where an ASSERT would end the whole test.
        if (!written) continue;
        // The long name is gone, while the short names that this game does not have are still
        // there with their figures. Dropping more than was needed would show here, or in the
        // scores below.
        EXPECT_THAT(written->achievements,
                    ElementsAre(Pair("achievement_old_jump", 100), Pair("beginnerCollector", 100),
                                Pair("renamed", 40), Pair("trip", 100), Pair("zen", 100)));
        EXPECT_EQ(written->scores, otherScores);
        Menus::Click(Screens().SettingsButton);
        // The screen lists by the game's own rules, so names kept for another build do not appear
        // on it.
        EXPECT_THAT(Unlocked(), ElementsAre("zen", "trip", "beginnerCollector")) << "the game's own alone";
    }
}

// The service has only the game's own: a report of any other fails, and is kept nowhere.
TEST_F(GamesServiceTest, AReportOfWhatTheGameDoesNotHaveFails) {
    GPG::UnlockAchievement("unknown");
    GPG::SetLeaderboardScore("fastest", 5);
    WaitForService();
    EXPECT_TRUE(Logged("Achievement unknown Unlock: False"));
    EXPECT_TRUE(Logged("Leaderboard fastest Unlock: False"));
    const PlayerProfile written = PlayerProfile::Read(profilePath).value();
    // The achievement from the sign-in is still alone: a refused report must not reach the file.
    EXPECT_THAT(written.achievements, ElementsAre(Pair("beginnerCollector", 100)));
    EXPECT_THAT(written.scores, testing::IsEmpty());
}

// Works on the profile alone, without a game. The name by itself is as long as the limit, so with
// its markup the text is too long. The write must throw before it touches the file, whose earlier
// content is read back at the end.
TEST(PlayerProfile, IsNeverWrittenLongerThanItIsRead) {
    const TempFolder folder;
    const std::string path = folder.Path() + "player.xml";
    PlayerProfile{.achievements = {{"zen", 100}}}.Write(path);
    const PlayerProfile tooLong{.achievements = {{std::string(PlayerProfile::kMostFileBytes, 'x'), 100}}};
    EXPECT_THAT([&] { tooLong.Write(path); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write " + path)));
    EXPECT_THAT(PlayerProfile::Read(path).value().achievements, ElementsAre(Pair("zen", 100)));
}

TEST_F(GamesServiceTest, ASignOutOrInOverADamagedPlayersFileKeepsEveryAchievementHeld) {
    GPG::UnlockAchievement("zen");
    WaitForService();
    // The fixture starts signed in, so the first click signs out and the second signs in. The file
    // is damaged anew before both, which leaves the game's memory as the source for zen.
    for (bool signedIn : {false, true}) {
        Files::WriteAtomically(profilePath, "damaged");
        Click("SignIn");
        const PlayerProfile written = PlayerProfile::Read(profilePath).value();
        EXPECT_EQ(written.staysSignedIn, signedIn);
        EXPECT_THAT(written.achievements, testing::Contains(Pair("zen", 100))) << signedIn;
    }
}

// The other copy unlocks one and signs out; this one, still signed in, then unlocks another.
TEST_F(GamesServiceTest, ASignOutByAnotherCopyOfTheGameStaysAndItsUnlocksAreShownHere) {
    ChildProcess otherCopy([&] {
        GPG::UnlockAchievement("zen");
        WaitForService();
        // Signs out, since this copy inherited a signed-in player.
        GPG::SignIn();
        return 0;
    });
    EXPECT_EQ(otherCopy.Wait(), 0);
    GPG::UnlockAchievement("trip");
    WaitForService();
    // This copy was signed in when it wrote trip, yet the file must keep the other's sign-out: a
    // write may add achievements but not sign the player in again.
    EXPECT_FALSE(PlayerProfile::Read(profilePath).value().staysSignedIn);
    EXPECT_THAT(Unlocked(), testing::IsSupersetOf({"zen", "trip"}));
    LaunchPhone();
    EXPECT_FALSE(GPG::isSigned());
}

TEST_F(GamesServiceTest, AFinishedRunUnlocksWhatTheRecordHasEarned) {
    Tap(Key::Escape);
    Record().leaderboardRecordList = {{0, 10'000, InitialDifficulty::Hard, InfinityMode::Zen}, {0, 9'999}};
    Menus::StartInfiniteRun();
    Screens().TriggerLostEvent(LostCause::Fall);
    WaitForService();

    LaunchPhone();
    Menus::Click(Screens().SettingsButton);
    EXPECT_THAT(Unlocked(),
                ElementsAre("firstSteps", "zen", "shortDrive", "trip", "longDrive", "beginnerCollector"));
    // The Escape in Unlocked closed the achievements and nothing beneath them.
    EXPECT_EQ(Screen(), ScreenType::SettingsScreen);
}

TEST_F(GamesServiceTest, AnAutosaveSparesOnlyALongerPlayedOrNewerCopy) {
    // The flag tells whether the autosave replaces the version. With 500 seconds played here, 501
    // is spared and an equal 500 is not. INT_MAX is out of reach and protects nothing. A newer
    // save is spared although no played time comes with it.
    const std::pair<SavedGameVersion, bool> cases[] = {
        {Version(501, 1), false},
        {Version(500, 1), true},
        {Version(INT_MAX, 1), true},  // No player has played that long.
        {{.data = NewerSave()}, false},
        {{.data = "damaged"}, true},
        {{}, true},
    };
    Record().TotalTimePlayed = 500;
    for (const auto& [version, replaced] : cases) {
        PutInCloud(version);
        Autosave();
        // A replaced copy must match the local save file byte for byte; a spared one must still be
        // what was put there.
        EXPECT_EQ(CloudData(), replaced ? *Global::LoadFile(Global::globalFileName) : version.data);
    }
    // The last case was replaced, so these details are the ones the game itself wrote.
    EXPECT_EQ(OpenCloud().details.playedSeconds, 500);
    EXPECT_GT(Image::FromPng(OpenCloud().details.coverPng, "cover").width, 0);

    // Here the file as a whole is unreadable, not just the save within it. The autosave must write
    // over it instead of failing at every attempt.
    Files::WriteAtomically(cloudFolder + "VantoroSave.game", "\xFF a file with no header");
    Autosave();
    EXPECT_EQ(CloudDiamonds(), 0);
}

TEST_F(GamesServiceTest, WithAutosaveOffOnlyAConfirmedOverwriteWrites) {
    Click("CloudAutoSave");
    // Read from the file, which shows that the switch is saved at once.
    EXPECT_FALSE(Global::Load()->cloudAutosave);
    Autosave();
    EXPECT_EQ(CloudData(), "");

    // Played far longer than the live record, so an autosave would spare it. A confirmed overwrite
    // replaces it all the same.
    PutInCloud(Version(9000, 1));
    Click("OverwriteCloudSave");
    Click("CancelOverwrite");
    EXPECT_EQ(CloudDiamonds(), 1);
    Click("OverwriteCloudSave");
    Click("ConfirmOverwrite");
    EXPECT_EQ(CloudDiamonds(), 0);
    EXPECT_THAT(Toast::Message(), HasSubstr(L::SavedToCloud));
}

// A played time that no player reaches counts as none.
TEST_F(GamesServiceTest, AConflictGoesToTheLongerPlayedVersionOrElseTheFirst) {
    // The winner is 1 or 2, the same as the diamonds that the two versions carry.
    struct Case {
        int firstPlayed, secondPlayed, winner;
    };
    // Equal times go to the first, and so does -1 against 0, where neither counts. INT_MAX counts
    // as none, so 600 beats it from either side.
    for (auto [firstPlayed, secondPlayed, winner] : {Case{600, 599, 1},
                                                     {600, 600, 1},
                                                     {600, 601, 2},
                                                     {600, INT_MAX, 1},
                                                     {INT_MAX, 600, 2},
                                                     {-1, 0, 1}}) {
        // Both writes start from this one state, so the second does not build on the first and the
        // two conflict. Opening again between them would leave nothing to resolve.
        const SavedGame base = OpenCloud();
        const auto ignore = [](RequestStatus, const SavedGame&) {};
        GPG::WriteSavedGame(base, Version(firstPlayed, 1).data, ignore, firstPlayed);
        GPG::WriteSavedGame(base, Version(secondPlayed, 2).data, ignore, secondPlayed);
        WaitForService();
        LoadFromCloud();
        EXPECT_EQ(Record().d, winner) << firstPlayed << " against " << secondPlayed;
    }
}

TEST_F(GamesServiceTest, ProgressComesBackFromTheCloudAfterTheLocalFilesAreLost) {
    Record().d = 321, Record().TotalTimePlayed = 1000, Record().language = Language::DE;
    // Leaving the settings saves, locally and to the cloud, and the wait lets the cloud copy land
    // before the local files are removed.
    Tap(Key::Escape);
    for (const char* file : {"s.ser", "sb.ser"}) fs::remove(dataFolder.Path() + file);

    LaunchPhone();
    Menus::Click(Screens().SettingsButton);
    EXPECT_EQ(Record().d, 0);
    LoadFromCloud();
    EXPECT_EQ(Record().d, 321);
    EXPECT_TRUE(FindLabel("EINSTELLUNGEN"));
    // The load changes the live record and the language on screen, but the local file follows only
    // when the settings are left.
    EXPECT_EQ(Global::Load()->d, 0);
    Tap(Key::Escape);
    EXPECT_EQ(Global::Load()->d, 321);
}

TEST_F(GamesServiceTest, ACloudLoadIsRangeCheckedAndKeepsARunningRunsDifficulty) {
    // The settings are opened here from a paused run, which is what makes the loaded difficulty
    // matter: Extreme must not replace the Hard that the run was started with.
    Tap(Key::Escape);
    Menus::StartInfiniteRun(InfinityMode::Zen, InitialDifficulty::Hard);
    Tap(Key::Escape);
    Screens().SettingsButtonTouched();
    Global other = Record();
    // 99 is no vehicle's index, so the load must turn it into the first vehicle.
    other.d = 8, other.vehicleIndexChosen = 99, other.infiniteInitialDifficulty = InitialDifficulty::Extreme;
    other.cameraZoom = 1, other.uiScale = 0;
    PutInCloud({.data = SaveText::Write(other)});

    LoadFromCloud();
    EXPECT_EQ(Record().d, 8);
    EXPECT_EQ(Record().vehicleIndexChosen, 0);
    EXPECT_EQ(Record().infiniteInitialDifficulty, InitialDifficulty::Hard);
    EXPECT_EQ(Game().cameraRigController->GetActualZoomValueNormalized(), 1);
    EXPECT_EQ(Game().canvasScaler->referenceResolution.x, 1520);
    Tap(Key::Escape);
    // The zoom moved during this visit, but through the load, so leaving must not report it as the
    // player's change.
    EXPECT_THAT(Files::Read(dataFolder.Path() + "analytics.jsonl"), testing::Not(HasSubstr("Camera zoom")));
}

TEST_F(GamesServiceTest, AnAbsurdCloudCopyGoesLiveWithANewPlayersValues) {
    PutInCloud({.data = AbsurdSave()});
    LoadFromCloud();
    EXPECT_EQ(PlainText(Record()), NewPlayersText());
    const AudioMixer& mixer = *Game().musicManager->masterAudioMixer;
    // 0 is the mixer's level at full volume; a silenced channel stands at -120.
    EXPECT_EQ(mixer.Parameter("musicVol"), 0);
    EXPECT_EQ(mixer.Parameter("soundsVol"), 0);
}

TEST_F(GamesServiceTest, AFailedLoadIsToldAndLeavesTheLiveRecord) {
    // Holding the pointer lets the end of the test compare identity: a successful load would have
    // put another record in its place.
    const std::shared_ptr<Global> live = Game().global;
    for (const auto& [data, told] :
         {std::pair<std::string, std::string>{"", L::ErrorLoadingDataIsNullOrEmpty},
          {"damaged", "error parsing save: ErrorException"},
          {NewerSave(), L::errorLoadingSettingsAppVersion}}) {
        PutInCloud({.data = data});
        LoadFromCloud();
        EXPECT_THAT(Toast::Message(), HasSubstr(told));
    }
    // Opens the picker while the copy can still be read, and only then swaps the file for a link
    // to itself, which no open can follow. So the load fails after the listing has succeeded.
    Click("LoadCloudSave");
    fs::remove(cloudFolder + "VantoroSave.game");
    fs::create_symlink("VantoroSave.game", cloudFolder + "VantoroSave.game");
    Click("Load");
    EXPECT_THAT(Toast::Message(), HasSubstr(L::Fill(L::ErrorLoadingPlaceholder, "StorageError")));

    // Clears the earlier message, which is the same as the one expected next. This time the
    // listing itself fails, so no picker may open.
    Toast::Show("");
    Click("LoadCloudSave");
    EXPECT_FALSE(ServiceScreen::Showing());
    EXPECT_THAT(Toast::Message(), HasSubstr(L::Fill(L::ErrorLoadingPlaceholder, "StorageError")));
    EXPECT_EQ(Game().global, live);
}

TEST_F(GamesServiceTest, ACloudCopyTooLargeToReadIsListedAndReplacedByTheNextAutosave) {
    PutInCloud(Version(9000, 1));
    // One byte past what the store reads. The copy's played time is lost with it, so the 9000
    // seconds no longer hold the autosave back.
    Files::WriteAtomically(cloudFolder + "VantoroSave.game",
                           std::string(SavedGameStore::kMostFileBytes + 1, 'x'));
    Click("LoadCloudSave");
    EXPECT_TRUE(ServiceScreen::Showing());
    Click("Load");
    // The load finds no data in it, and tells the player the same as for an empty copy.
    EXPECT_THAT(Toast::Message(), HasSubstr(L::ErrorLoadingDataIsNullOrEmpty));

    Record().d = 7;
    Autosave();
    EXPECT_EQ(CloudDiamonds(), 7);
}

TEST_F(GamesServiceTest, APipeInPlaceOfTheCloudCopyFailsTheWriteWithoutWaiting) {
    fs::create_directories(cloudFolder);
    const Pipe pipe(cloudFolder + "VantoroSave.game");
    // The autosave reports its failure in the log, while the overwrite that the player asked for
    // must also tell it on the screen.
    Autosave();
    EXPECT_TRUE(Logged("Cannot write " + pipe.path + ": it is not a file"));
    Click("OverwriteCloudSave");
    Click("ConfirmOverwrite");
    EXPECT_THAT(Toast::Message(), HasSubstr(L::Fill(L::ErrorSavingToCloudPlaceholder, "StorageError")));
    EXPECT_FALSE(pipe.Fed());
}

TEST_F(GamesServiceTest, ThePickerShowsOnlyACoverItCanReadNoLargerThanTheGamesOwn) {
    const auto cover = [](int width, int height) { return Image(width, height).ToPng(); };
    // 320 x 180 is the largest cover shown, and one pixel more on either side is refused. The
    // 16,000 x 1 cover has fewer pixels than that and is still too wide. The last one states a
    // permitted size in its header, so looking at the size alone would let it through.
    const std::pair<std::string, bool> cases[] = {
        {cover(320, 180), true},
        {cover(321, 180), false},
        {cover(320, 181), false},
        {cover(16'000, 1), false},
        {cover(320, 180).substr(0, 30), false},
        {PngBytes::Png({.width = 320, .height = 180}, PngBytes::Zeros(100'000)), false},  // 26 MB of pixels.
    };
    for (const auto& [png, shown] : cases) {
        SavedGameVersion version = Version(10, 1);
        version.details.coverPng = png;
        PutInCloud(version);
        Click("LoadCloudSave");
        const SceneObject& summary = *Scenes::Find("SavedGamePicker")->FindDescendant("Summary");
        // A refused cover gives way to the icon, so exactly one of the two is there.
        EXPECT_EQ(summary.FindDescendant("Cover") != nullptr, shown) << png.size() << " bytes";
        EXPECT_EQ(summary.FindDescendant("cloud icon") != nullptr, !shown) << png.size() << " bytes";
        // Closes the picker, so that the next round can press the settings button again.
        Tap(Key::Escape);
    }
}

TEST_F(GamesServiceTest, ThePickerLaysOutALongDescriptionOnlyAsFarAsItShows) {
    // The characters take three bytes each, and the single letter in front shifts them off
    // multiples of three. A cut at byte 999 would split one, which the check for valid text below
    // would catch.
    std::string description = "a";
    while (description.size() < (4 << 20)) description += "速";  // Far longer than the game writes.
    const std::string data = Version(10, 1).data;
    fs::create_directories(cloudFolder);
    // Written by hand, past the store's own limits on writing. The header gives the description's
    // length in bytes, since the save data follows it with no mark between.
    Files::WriteAtomically(cloudFolder + "VantoroSave.game",
                           fmt::format("1 10 {} 0\n{}{}", description.size(), description, data));
    Click("LoadCloudSave");
    const Label& shown =
        *Scenes::Find("SavedGamePicker")->FindDescendant("Summary")->FindDescendant("Detail")->Get<Label>();
    EXPECT_TRUE(description.starts_with(shown.Text()));
    EXPECT_TRUE(Text::IsValid(shown.Text()));
    EXPECT_LT(shown.Text().size(), 1000u);
    // The row shows less than is laid out, and ends in an ellipsis rather than running out of it.
    EXPECT_FALSE(shown.Overflows());
    EXPECT_LE(shown.TextArea().max.x, shown.Rect().placement.area.max.x + 0.5f);
    Click("Load");
    // The save behind the long description is still found and loaded whole.
    EXPECT_EQ(Record().d, 1);
}

TEST_F(GamesServiceTest, APlayersFileLongerThanTheGameWritesIsANewPlayersAndIsWrittenOver) {
    const std::string path = dataFolder.Path() + "games-service/player.xml";
    // Gives exactly the size asked for, by filling an XML comment with spaces. The file is
    // therefore well formed at any length, and its size alone decides whether it is read.
    const auto padded = [](std::size_t size) {
        const std::string start = R"(<player staysSignedIn="true"><!--)", end = "--></player>";
        return start + std::string(size - start.size() - end.size(), ' ') + end;
    };
    // The limit itself is still read, and one byte more makes the player a new one, who is signed
    // out.
    for (const auto& [size, signedIn] :
         {std::pair{PlayerProfile::kMostFileBytes, true}, {PlayerProfile::kMostFileBytes + 1, false}}) {
        Files::WriteAtomically(path, padded(size));
        LaunchPhone();
        EXPECT_EQ(GPG::isSigned(), signedIn) << size;
    }
    EXPECT_TRUE(Logged("Cannot read " + path + ": it is too large"));
    Menus::Click(Screens().SettingsButton);
    Click("SignIn");
    EXPECT_TRUE(GPG::isSigned());
    // The padding is gone: the sign-in wrote a fresh, short file over the long one.
    EXPECT_LT(fs::file_size(path), 1000u);
}

TEST_F(GamesServiceTest, ThePickerDeletesByKeysAloneAfterAskingAndGivesTheFocusBack) {
    PutInCloud(Version(10, 1));
    Click("LoadCloudSave");
    for (Key key : {Key::Right, Key::Enter, Key::Enter, Key::Enter}) Tap(key);  // Delete, cancel, delete.
    // The first question was cancelled and the second is still open, so the saved game must be
    // there yet. Only the move to the left and Enter delete it.
    EXPECT_EQ(cloud.List().size(), 1u);
    for (Key key : {Key::Left, Key::Enter}) Tap(key);
    EXPECT_TRUE(cloud.List().empty());

    // Connected this late so that the keys alone have done the deleting. Two frames pass before
    // its button is used to close the picker.
    VirtualGamepad gamepad;
    RunFrames(2);
    gamepad.Press(GamepadButton::East);
    WaitForService();
    EXPECT_FALSE(ServiceScreen::Showing());
    EXPECT_EQ(Screen(), ScreenType::SettingsScreen);
    EXPECT_EQ(Ui::Selected()->GetObject().name, "LoadCloudSave");
}

TEST_F(GamesServiceTest, TheServiceScreensFitInEveryLanguage) {
    // Gives the picker a saved game to lay out, with ten hours played.
    PutInCloud(Version(36'000, 1));
    Tap(Key::Escape);
    const auto video = [] { Game().gma->ShowRewardedAd(RewardedAdType::GetDiamonds); };
    const auto consent = [] { Screens().SetCurrentScreen(ScreenType::ConsentPersonalizedAdsScreen); };
    for (int number = 0; number < kLanguageCount; ++number) {
        L::init(Language{number});
        // The plus turns the lambdas into plain function pointers, the type the other entries
        // have; without it the list would have no common type. The language is set before the
        // screens are opened, so that they are built with its texts.
        for (const auto open :
             {GPG::ShowAchievements, GPG::ShowLeaderboards, GPG::CloudSavesShowSelectUI, +video, +consent}) {
            open();
            WaitForService();
            EXPECT_THAT(AuditInterface(), testing::IsEmpty()) << L::lang_initialized;
            // The consent question is the game's own screen and not the service's, so it is
            // answered instead of dismissed. Either way the next screen opens over the menu again.
            ServiceScreen::Showing() ? Tap(Key::Escape) : Click("No");
        }
    }
}

}  // namespace
}  // namespace vantoro
