/*
 * Puts the two save files, s.ser and its backup sb.ser, through damage, newer versions, absurd
 * values, a full disk, pipes, lack of rights and kills in mid-save, and checks what is loaded,
 * written and told to the player. Many tests save a known number of diamonds, which then shows
 * which save a load came from. Launch starts the game again on the same folder and so serves as
 * the restart. The file size limit and the kills are applied to child processes, as they would
 * otherwise hit the test program itself.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/Toast.h"
#include "core/record/SaveText.h"
#include "core/text/L.h"
#include "core/text/XMLParser.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/resources/Material.h"
#include "presentation/music/MusicManager.h"
#include "tests/support/AbsurdRecord.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Pipe.h"
#include "track/LostCause.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SaveFilesTest : public GameFixture {
protected:
    SaveFilesTest() { Launch(); }

    static bool SaveWithDiamonds(int diamonds) {
        Record().d = diamonds;
        return Global::Save(Game().global);
    }

    /// -1 when the file is unreadable.
    static int DiamondsIn(const char* file) {
        ParseSaveResult result;
        // A file that cannot be loaded becomes an empty string, which does not parse, so both
        // failures end as -1.
        const auto record = Global::ParseSaveString(Global::LoadFile(file).value_or(""), result, true);
        return record ? record->d : -1;
    }

    void WriteBoth(std::string_view bytes) {
        for (const std::string& path : {mainPath, backupPath}) Files::WriteAtomically(path, bytes);
    }

    /// Once for both files, in the player's language, and without the whole path.
    void ExpectFailedSaveIsToldAndLosesNothing(Language language) {
        L::init(language);
        // Clears the last message, so that the one compared below can only come from this save.
        Toast::Show("");
        EXPECT_FALSE(SaveWithDiamonds(2));
        // The path ends in a slash: parent_path takes it off and filename then gives the last
        // folder, so /tmp/x/ becomes x.
        const std::string folder = fs::path(dataFolder.Path()).parent_path().filename();
        EXPECT_EQ(Toast::Message(), L::Fill(L::errorSavingPlaceholder, "…/" + folder));
        EXPECT_TRUE(Logged("Exception while saving settings to file: Cannot "));
        EXPECT_EQ(DiamondsIn(Global::globalFileName), 1);
        EXPECT_EQ(DiamondsIn(Global::globalBackupFileName), 1);
    }

    /// Saves one diamond more each time in a process of its own, and kills that after `microseconds`.
    /// Returns the last balance that it reported as saved.
    static int SaveUntilKilled(int diamonds, int microseconds) {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("No pipe");
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("No process");
        if (saver == 0) {
            // A balance is reported only after its save has returned, so at the kill the files may
            // be one ahead of the last report but not behind it.
            while (SaveWithDiamonds(++diamonds) && write(reports[1], &diamonds, sizeof diamonds) > 0)
                continue;
            // Leaves without running the exit handlers and destructors that the child copied from
            // its parent.
            _exit(1);
        }
        // If the parent kept this end open, reading would wait for ever instead of ending once the
        // saver is dead.
        close(reports[1]);
        const auto readReport = [&] { return read(reports[0], &diamonds, sizeof diamonds) > 0; };
        // Waits for one finished save, so that the delay before the kill starts with the saving
        // loop already running.
        EXPECT_TRUE(readReport());
        usleep(microseconds);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (readReport()) continue;
        close(reports[0]);
        return diamonds;
    }

    const std::string mainPath = dataFolder.Path() + "s.ser", backupPath = dataFolder.Path() + "sb.ser";
};

TEST_F(SaveFilesTest, ProgressAndPaintSurviveARestartAndTheDefaultPaintStays) {
    const auto body = []() -> auto& {
        return Game().vehicleManager->vehicleInfoArray[0].materialColorArray[0];
    };
    const Color factory = body().color, green{0, 1, 0};
    EXPECT_FALSE(fs::exists(mainPath));
    body().SetColor(green);
    RunSeconds(2.6f);
    ASSERT_TRUE(SaveWithDiamonds(77));
    EXPECT_EQ(Files::Read(mainPath), Files::Read(backupPath));

    Launch();
    EXPECT_EQ(Record().d, 77);
    // Whole seconds are kept: 2.6 played count as 2.
    EXPECT_EQ(Record().TotalTimePlayed, 2);
    EXPECT_EQ(body().material->GetColor(body().name), green);
    EXPECT_EQ(body().defaultColor, factory);
}

TEST_F(SaveFilesTest, TheBackupStandsInForABadMainFile) {
    SaveWithDiamonds(5);
    const std::string good = Files::Read(mainPath);
    const std::string newer = Global::EncDec("<Global><version>2</version></Global>", Global::shift, true);
    // In turn: empty, cut in half, with bytes in front that are not valid UTF-8, of a newer
    // version, and one byte over the limit.
    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), "\xFF\xFE" + good, newer,
                                   std::string(SaveText::kMostBytes + 1, 'x')}) {
        Files::WriteAtomically(mainPath, bad);
        const auto loaded = Global::Load();
        EXPECT_EQ(loaded ? loaded->d : -1, 5) << bad.substr(0, 20);
        EXPECT_EQ(Global::LoadValues(dataFolder.Path()).value_or(Global()).d, 5) << "before the game starts";
    }
    EXPECT_TRUE(Logged("Error in parsing save. e = "));
    EXPECT_TRUE(Logged("Error loading save file. e = "));
    EXPECT_EQ(Toast::Message(), L::errorLoadingSettingsAppVersion);

    fs::remove(mainPath);
    Launch();
    EXPECT_EQ(Record().d, 5);
}

// The window opens before the game has a catalogue of vehicles to paint, from the same file as the game
// reads.
TEST_F(SaveFilesTest, TheWindowIsOpenedFromTheFileThatTheGameLoads) {
    SaveWithDiamonds(5);
    // EncDec decodes with false and encodes with true. The edits give the main file 9 diamonds and
    // a track time with the key x, for which the whole file must be refused; a reader that
    // overlooked the key would return 9 and not the backup's 5.
    std::string text = Global::EncDec(Files::Read(mainPath), Global::shift, false);
    ASSERT_NE(text.find("<d>5</d>"), std::string::npos);
    text.replace(text.find("<d>5</d>"), 8, "<d>9</d>");
    text.replace(text.find("<Global>"), 8,
                 "<Global><trackBestTimeLevels><p><k1>x</k1></p></trackBestTimeLevels>");
    Files::WriteAtomically(mainPath, Global::EncDec(text, Global::shift, true));
    const auto loaded = Global::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->d, 5);
    EXPECT_EQ(Global::LoadValues(dataFolder.Path()).value_or(Global()).d, 5);
}

TEST_F(SaveFilesTest, TwoNewerFilesGiveOneNotice) {
    WriteBoth(Global::EncDec("<Global><version>2</version></Global>", Global::shift, true));
    Launch();
    EXPECT_EQ(Screen(), ScreenType::FailedToLoadSettingsScreen);
    // A second notice appended to the first would make the text longer than this.
    EXPECT_EQ(Toast::Message(), L::errorLoadingSettingsAppVersion);
}

TEST_F(SaveFilesTest, UnreadableFilesStayUntouchedUntilThePlayerStartsOver) {
    WriteBoth("damaged");
    EXPECT_FALSE(Global::LoadValues(dataFolder.Path()));
    Launch();
    ASSERT_EQ(Screen(), ScreenType::FailedToLoadSettingsScreen);
    // The write is refused while the failed-load screen stands, but the 3 stays in the record and
    // is what CreateNew later puts in the file.
    EXPECT_FALSE(SaveWithDiamonds(3));
    EXPECT_EQ(Files::Read(mainPath), "damaged");

    Menus::Click("CreateNew");
    EXPECT_EQ(DiamondsIn(Global::globalFileName), 3);
}

TEST_F(SaveFilesTest, AReadableSaveWithImpossibleValuesStillStartsTheGame) {
    Record().vehicleIndexChosen = 99;
    Record().infiniteInitialDifficulty = InitialDifficulty{9};
    Record().visualStyleIndex = Record().antialiasing = INT_MIN;
    // The counters start at their limits, as do the diamonds below, so that a further second, game
    // or diamond must be held there.
    Record().TotalTimePlayed = Global::kMostPlayedSeconds;
    Record().AmountOfGamesPlayed = Global::kMostGamesPlayed;
    SaveWithDiamonds(INT_MAX);
    Launch();
    Game().AddDiamondsPerV();
    Menus::StartInfiniteRun();
    RunSeconds(1);
    Game().screenCtrl->TriggerLostEvent(LostCause::Fall);
    Global::Save(Game().global);
    EXPECT_EQ(Record().d, INT_MAX);
    EXPECT_EQ(Record().TotalTimePlayed, Global::kMostPlayedSeconds);
    EXPECT_EQ(Record().AmountOfGamesPlayed, Global::kMostGamesPlayed);
    Launch();
    EXPECT_EQ(Record().TotalTimePlayed, Global::kMostPlayedSeconds);
}

// Each > of it would be written as &gt;, four times its size.
TEST_F(SaveFilesTest, ASaveThatWouldGrowPastItsReaderStillLoadsAfterTheNextSave) {
    Record().d = 9;
    std::string xml = PlainText(Record());
    // 14 is the length of the opening tag, so only the text between the tags is replaced.
    const std::size_t start = xml.find("<debugVersion>") + 14;
    xml.replace(start, xml.find("</debugVersion>") - start, std::string(1'100'000, '>'));
    WriteBoth(Global::EncDec(xml, Global::shift, true));
    Launch();
    ASSERT_EQ(Screen(), ScreenType::MainMenuScreen);
    EXPECT_TRUE(Global::Save(Game().global));
    EXPECT_LE(fs::file_size(mainPath), SaveText::kMostBytes);
    Launch();
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);
    EXPECT_EQ(Record().d, 9);
}

TEST_F(SaveFilesTest, ARecordTooLongToReadBackIsNotWrittenAndTheFilesStay) {
    SaveWithDiamonds(1);
    const std::string before = Files::Read(mainPath);
    // Each of these takes four bytes once escaped, so they alone come to about the limit and the
    // rest of the record goes past it.
    Record().debugVersion = std::string(SaveText::kMostBytes / 4, '>');
    Toast::Show("");
    EXPECT_FALSE(SaveWithDiamonds(2));
    EXPECT_TRUE(Logged("Exception in Save settings: the text would be "));
    EXPECT_EQ(Toast::Message(), L::Fill(L::errorSavingPlaceholder, XMLParser::BriefDataFolder()));
    EXPECT_EQ(Files::Read(mainPath), before);
    EXPECT_EQ(Files::Read(backupPath), before);
}

TEST_F(SaveFilesTest, AnAbsurdSaveGoesLiveWithANewPlayersValues) {
    WriteBoth(AbsurdSave());
    Launch();
    EXPECT_EQ(PlainText(Record()), NewPlayersText());
    RunFrames(3);
    const AudioMixer& mixer = *Game().musicManager->masterAudioMixer;
    EXPECT_EQ(mixer.Parameter("musicVol"), 0);
    EXPECT_EQ(mixer.Parameter("soundsVol"), 0);
    // The corrected values, not the absurd ones, must be what reaches the files.
    Global::Save(Game().global);
    EXPECT_EQ(PlainText(*Global::Load()), NewPlayersText());
    Menus::StartInfiniteRun();
    RunSeconds(2);
    EXPECT_EQ(Screen(), ScreenType::PlayScreen);
}

TEST_F(SaveFilesTest, ANewRecordTakesTheSystemLanguageExceptInTheStoreBuild) {
    EXPECT_EQ(Global(Language::JA).language, Language::JA);
    Launch({}, true);
    EXPECT_EQ(Global(Language::JA).language, Language::EN);
}

TEST_F(SaveFilesTest, OneWrittenFileIsASuccess) {
    // A folder of that name cannot be replaced by a file, so the backup fails while the main file
    // succeeds.
    fs::create_directory(backupPath);
    EXPECT_TRUE(SaveWithDiamonds(4));
    EXPECT_EQ(Global::Load()->d, 4);
}

// -1 stands for the pipe, which is never written: the save of the other file goes on.
TEST_F(SaveFilesTest, APipeInAFilesPlaceFailsOnlyThatFileAndNothingWaitsForIt) {
    struct Case {
        const char* pipe;
        int main, backup;
    };
    // A pipe in the place of a save file costs that file only. One in the place of a temporary
    // file costs nothing, and both files then read 2.
    for (const auto& [name, main, backup] :
         {Case{"s.ser", -1, 2}, {"sb.ser", 2, -1}, {"s.ser.tmp", 2, 2}, {"sb.ser.tmp", 2, 2}}) {
        SaveWithDiamonds(1);
        const std::string path = dataFolder.Path() + name;
        // The name has to be free for the pipe; removing a file that does not exist is no error,
        // which the .tmp names rely on.
        fs::remove(path);
        const Pipe pipe(path);
        Toast::Show("");
        EXPECT_TRUE(SaveWithDiamonds(2)) << name;
        EXPECT_FALSE(pipe.Fed()) << name;
        EXPECT_EQ(DiamondsIn(Global::globalFileName), main) << name;
        EXPECT_EQ(DiamondsIn(Global::globalBackupFileName), backup) << name;
        const bool failed = main < 0 || backup < 0;
        EXPECT_EQ(Toast::Message().empty(), !failed) << name;
        EXPECT_EQ(Logged("Cannot write " + path + ": it is not a file"), failed) << name;
    }
}

// In a process of its own, so that this one's files stay unlimited. The room takes part of a save and part of
// the next analytics line.
TEST_F(SaveFilesTest, ADiskThatFillsUpHalfWayLosesNothing) {
    SaveWithDiamonds(1);
    const std::string analyticsPath = dataFolder.Path() + "analytics.jsonl";
    const std::string analytics = Files::Read(analyticsPath);
    // Leaves 5 bytes for analytics, so its next line is cut off, and the assertion makes sure that
    // a save does not fit either. With 200 bytes of analytics the limit is 205.
    const rlim_t room = analytics.size() + 5;
    ASSERT_LT(room, fs::file_size(mainPath));
    ChildProcess fullDisk([&] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{room, usual.rlim_max};
        // By default, going past the limit kills the process with this signal; when it is ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        ExpectFailedSaveIsToldAndLosesNothing(Language::DE);
        EXPECT_TRUE(Logged("Cannot write " + mainPath + ": File too large"));
        EXPECT_TRUE(Logged("Cannot write " + backupPath + ": File too large"));
        Menus::StartInfiniteRun();
        RunSeconds(2);
        EXPECT_EQ(Screen(), ScreenType::PlayScreen);
        EXPECT_TRUE(
            Logged("Analytics are not being kept: Cannot write " + analyticsPath + ": File too large"));
        // Failures noted in the child do not reach the parent's GoogleTest, so the exit code
        // carries them.
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(fullDisk.Wait(), 0);
    // The line that was cut off must leave no part of itself behind.
    EXPECT_EQ(Files::Read(analyticsPath), analytics);
    EXPECT_EQ(DiamondsIn(Global::globalFileName), 1);
    EXPECT_EQ(DiamondsIn(Global::globalBackupFileName), 1);

    EXPECT_TRUE(SaveWithDiamonds(3));
    EXPECT_EQ(DiamondsIn(Global::globalBackupFileName), 3);
    Menus::StartInfiniteRun();
    EXPECT_THAT(Files::Read(analyticsPath),
                testing::StartsWith(analytics + R"({"screen":"ChooseGameModeScreen"})"));
}

TEST_F(SaveFilesTest, AnUnwritableFolderLosesNothing) {
    constexpr uid_t kNobody = 65534;
    SaveWithDiamonds(1);
    // Reading stays allowed for everybody, since the checks read the files after root has been
    // given up.
    for (const std::string& path : {mainPath, backupPath, dataFolder.Path()})
        fs::permissions(path, fs::perms{0555});
    const bool root = geteuid() == 0;  // Permissions do not bind it.
    if (root && seteuid(kNobody) != 0) GTEST_SKIP() << "Cannot give up root";
    ExpectFailedSaveIsToldAndLosesNothing(Language::JA);
    // Root comes back before the rights are restored, as the other user may not change them. The
    // folder alone is enough: deleting a file needs rights on its folder, not on the file.
    EXPECT_TRUE(!root || seteuid(0) == 0);
    fs::permissions(dataFolder.Path(), fs::perms::owner_all);
}

TEST_F(SaveFilesTest, AGameKilledWhileSavingLeavesBothFilesWhole) {
    // The variable sets the number of kills, 25 without it; text that is not a number gives 0 and
    // so no kills.
    const char* wanted = std::getenv("VANTORO_KILLS");
    Random random;
    int saved = 0;
    for (int kills = wanted ? std::atoi(wanted) : 25; kills > 0; --kills) {
        // The varied delay, up to 5 ms, lets the kill fall at different points of a save. The next
        // child counts on from the last report.
        saved = SaveUntilKilled(saved, random.Range(0, 5000));
        // Each file is judged alone, as one may already hold the next balance while the other
        // still holds the last.
        for (const char* file : {Global::globalFileName, Global::globalBackupFileName})
            ASSERT_THAT(DiamondsIn(file), testing::AnyOf(saved, saved + 1)) << file;
    }
}

}  // namespace
}  // namespace vantoro
