/*
 * Plays through the menus and both kinds of run with a single input device, and audits the layout
 * and the focus at each stop, over a range of window sizes, languages and scales. Each walk
 * prepares a save, spoils the files, launches onto the failed-load screen and recovers from there;
 * the later legs then begin and end at the main menu. Go chooses a control, Arrive gives the
 * screen time, and Audit checks it and notes it as visited. That record is counted at the end, so
 * a screen dropped from the path is noticed.
 */
#include <cstdlib>
#include <set>

#include "core/text/L.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/ui/Ui.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "tests/screens/flow/RunFixture.h"
#include "tests/support/SoloPlayer.h"

namespace vantoro {
namespace {

using ::testing::IsEmpty;

/// Goes through every screen with one device, each with large figures on it, and audits what it finds.
class Walk : public RunFixture {
protected:
    void WalkEveryScreen(const EngineOptions& options, Language language, float scale, Device device) {
        SCOPED_TRACE(fmt::format("{}, scale {}", NameOf(device), scale));
        // Takes a launch of its own, because the save is written out from a live record.
        const std::string save =
            SaveOfAVeteran(options, language, scale, static_cast<ButtonPosition>(device));
        visited.clear();
        // Has to be in place before the launch, which is when the save is read.
        PutSave("unreadable");
        Launch(options);
        player.emplace(device);
        RecoverTheSave(save);
        ASSERT_EQ(Display::NativeSize(), (PixelSize{options.width, options.height}));
        VisitSettings();
        VisitWorkshop();
        PlayInfinite();
        PlayTrack();
        player.reset();
        // A phone passes fifteen kinds of screen, from the failed load to the track result, and a
        // desktop all of them but the consent. Adding a screen to the path changes both numbers.
        EXPECT_EQ(visited.size(), options.phone ? 15 : 14) << "a desktop asks for no consent";
    }

private:
    std::string SaveOfAVeteran(const EngineOptions& options, Language language, float scale,
                               ButtonPosition pauseCorner) {
        // The failed-load screen has only the system's language to go by.
        constexpr const char* kLocales[] = {"en_GB", "ru_RU", "fr_FR", "de_DE", "ja_JP", "zh_CN", "es_ES"};
        // Set before the launch and replacing any value already there. The list is indexed by the
        // language, so it must keep the order of that enum.
        setenv("LANG", kLocales[static_cast<int>(language)], true);
        Launch(options);
        // The reference is to the game's own record after the assignment, so the changes below
        // also reach SetBestLevelTime, which is given no record.
        Global& record = Record() = Global(language);
        record.uiScale = scale;
        record.pausePosition = pauseCorner;
        record.screenOrientation = Orientation::Auto;
        record.resolution = 100;
        record.pcFullscreen = false;
        record.d = 1'234'567;
        for (int level : {0, 1})
            TrackLevelCompletionUtility::SetBestLevelTime(0, level, InitialDifficulty::Normal, 83.45f);
        return *Global::ParseGlobalToString(record);
    }

    void PutSave(const std::string& text) {
        // The backup is written too; left intact, it could rescue the load that is meant to fail.
        for (const char* name : {Global::globalFileName, Global::globalBackupFileName})
            Files::WriteAtomically(dataFolder.Path() + name, text);
    }

    void Audit(ScreenType expected) {
        // Names rather than values are compared, so a failure tells which screen was found.
        ASSERT_EQ(NameOf(Screen()), NameOf(expected));
        visited.insert(expected);
        EXPECT_THAT(AuditInterface(), IsEmpty()) << NameOf(expected);
        // A device that points needs no focus, and neither do the two screens that are played
        // rather than chosen from. Anywhere else the player would be stuck without a usable
        // control in focus.
        if (player->Points() || expected == PlayScreen || expected == TutorialScreen) return;
        EXPECT_TRUE(Ui::Selected() && Ui::Selected()->IsUsable()) << "no focus on " << NameOf(expected);
    }

    /// Gives the screen the moment that it takes to offer a control.
    void Arrive(ScreenType expected) {
        RunSeconds(0.6f);
        Audit(expected);
    }

    void Go(std::string_view button, ScreenType expected) {
        player->Choose(button);
        Arrive(expected);
    }

    void RecoverTheSave(const std::string& save) {
        Arrive(FailedToLoadSettingsScreen);
        // The files are still unreadable, so the first attempt has to stay here. Only after the
        // good save is put back does the same button lead on.
        Go("TryAgain", FailedToLoadSettingsScreen);
        PutSave(save);
        Go("TryAgain", Game().ispc ? MainMenuScreen : ConsentPersonalizedAdsScreen);
        if (!Game().ispc) Go("Yes", MainMenuScreen);
    }

    void VisitSettings() {
        Go("Info", AboutScreen);
        Go("CopyCredits", AboutScreen);
        Go("Back", MainMenuScreen);
        for (const char* button : {"Settings", "DebugMode", "DebugMode"}) Go(button, SettingsScreen);
        if (!Game().ispc) VisitGamesService();
        Go("Back", MainMenuScreen);
        if (!Game().ispc) WatchVideo();
    }

    void VisitGamesService() {
        // A path through nested pages: each button must be on the page that the one before it
        // leaves open, while the screen stays the settings throughout.
        for (const char* button : {"SignIn", "OverwriteCloudSave", "ConfirmOverwrite", "Achievements", "Back",
                                   "LoadCloudSave", "Delete", "Cancel", "Back", "SignIn"})
            Go(button, SettingsScreen);
    }

    void WatchVideo() {
        Go("Diamonds", MainMenuScreen);
        RunSeconds(5);
        // Audited again after the video has had its time, as the menu is still the current screen
        // but shows something else.
        Audit(MainMenuScreen);
        Go("Continue", MainMenuScreen);
    }

    void VisitWorkshop() {
        Go("OpenWorkshop", WorkshopScreen);
        while (Game().CurrentVehicleModel != VehicleModel::Cybertruck) Go("Previous", WorkshopScreen);
        // Answers the question both ways: the first purchase is cancelled and the second goes
        // through.
        for (const char* button : {"Buy", "Cancel", "Buy", "Yes"}) Go(button, WorkshopScreen);
        for (const char* button : {"Paint", "Slot", "Default"}) Go(button, PaintScreen);
        Go("Back", WorkshopScreen);
        Go("Back", MainMenuScreen);
    }

    void PlayInfinite() {
        Go("Play", ChooseGameModeScreen);
        for (const char* button : {"Infinite", "EnduranceHint", "ZenMode", "Hard"})
            Go(button, ChooseInfiniteGameModeScreen);
        Go("Play", TutorialScreen);
        player->PressAnywhere();
        // Set before the arrival, so that the audit sees the run with large figures on it.
        Game().distanceTravelled = 12'345;
        for (int i = 0; i < 128; ++i) Game().CollectedDiamond();
        Arrive(PlayScreen);
        // The choices made in the menu have to reach the run itself.
        EXPECT_EQ(Game().infinityMode, InfinityMode::Zen);
        EXPECT_EQ(Game().initialDifficulty(), InitialDifficulty::Hard);

        player->Pause();
        Arrive(PlayPausedScreen);
        Go("Settings", SettingsScreen);
        Go("Back", PlayPausedScreen);
        Go("Resume", PlayScreen);
        AwaitRelease();
        End(LostCause::Fall, InfiniteDefeatScreen);
        // On a phone the fall brings an offer of revival, which must be declined before the way
        // home is open.
        if (!Game().ispc) Go("EndRun", InfiniteDefeatScreen);
        Go("Home", MainMenuScreen);
    }

    void PlayTrack() {
        Go("Play", ChooseGameModeScreen);
        Go("Track", ChooseTrackLevelScreen);
        // Open because the save holds a Normal time for this level. The tutorial was shown in the
        // infinite run, so this goes straight into play.
        Go("Hard", PlayScreen);
        Game().timerPanelScript->timePassed = 75.5f;
        End(std::nullopt, TrackSuccessFailScreen);
        Go("PlayAgain", PlayScreen);
        AwaitRelease();
        Game().levelController->timeSinceIntersectedNewTile = 7;
        RunFrames(5);
        Audit(PlayScreen);
        End(LostCause::Fall, TrackSuccessFailScreen);
        if (!Game().ispc) Go("EndRun", TrackSuccessFailScreen);
        Go("Menu", ChooseTrackLevelScreen);
        Go("Back", ChooseGameModeScreen);
        Go("Back", MainMenuScreen);
    }

    /// Without a cause, the run is won. Waits until the result has counted up.
    void End(std::optional<LostCause> cause, ScreenType expected) {
        cause ? Screens().TriggerLostEvent(*cause) : Screens().TriggerWonEvent();
        RunSeconds(5);
        Audit(expected);
    }

    // Made only after the launch and dropped at the end of each walk, so the next device starts
    // afresh.
    std::optional<SoloPlayer> player;
    std::set<ScreenType> visited;
};

class EveryScreen : public Walk, public ::testing::WithParamInterface<std::tuple<EngineOptions, int>> {};

// The devices take turns, so that each of them meets every size at both scales.
TEST_P(EveryScreen, WorksWithOneDeviceAndFitsAtBothEndsOfTheScale) {
    const auto& [options, language] = GetParam();
    // Language 3, for example, walks with device 3 at scale 0 and with device (3 + 1) % 4 = 0 at
    // scale 1. Any four languages in a row thus bring all four devices to a size at each scale.
    for (int scale : {0, 1})
        WalkEveryScreen(options, Language{language}, static_cast<float>(scale),
                        Device{(language + scale) % 4});
}

std::string CaseName(const ::testing::TestParamInfo<EveryScreen::ParamType>& info) {
    const auto& [options, language] = info.param;
    // Gives names such as Phone720x1560 followed by the language. Size, kind and language are all
    // in it, as test names must be unique.
    return fmt::format("{}{}x{}_{}", options.phone ? "Phone" : "Desktop", options.width, options.height,
                       NameOf(Language{language}));
}

// Five windows times the number of languages: with seven languages that makes 35 cases, each
// walked twice.
INSTANTIATE_TEST_SUITE_P(
    Walk, EveryScreen,
    ::testing::Combine(::testing::Values(EngineOptions{.width = 1280, .height = 720},
                                         EngineOptions{.width = 3840, .height = 2160},
                                         EngineOptions{.width = 1280, .height = 720, .phone = true},
                                         EngineOptions{.width = 3840, .height = 2160, .phone = true},
                                         EngineOptions{.width = 720, .height = 1560, .phone = true}),
                       ::testing::Range(0, kLanguageCount)),
    CaseName);

}  // namespace
}  // namespace vantoro
