/*
 * Interrupts runs by pausing, by taking the window away, by the tutorial and by hiding the
 * interface, and checks that time, place and speed come back unharmed. The tests note the figures
 * before the interruption, hold the game for longer than any countdown would last, and compare
 * after the release. PlayerInput stands in for the platform's events, including those that arrive
 * while the game is stopped. The last tests check the figures and colours shown during a run.
 */
#include "engine/platform/Display.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/controls/ScrollView.h"
#include "screens/hud/DiamondsPanelScript.h"
#include "screens/hud/MessageText.h"
#include "screens/hud/SpeedPanelScript.h"
#include "screens/hud/timer/TimerCountdown.h"
#include "screens/settings/SettingsPanelScript.h"
#include "tests/screens/flow/RunFixture.h"

namespace vantoro {
namespace {

using RunTest = RunFixture;

TEST_F(RunTest, APauseHoldsEverythingAndTheCountdownGivesItBack) {
    Launch();
    Menus::StartLevel(0);
    Drive(4);
    const float speed = Body().Velocity().Length();
    Menus::Click("PauseButton");
    ASSERT_EQ(Screen(), PlayPausedScreen);
    const float time = RaceTime();
    ExpectFrozenFor(20);

    // A second pause ends the countdown that it interrupts.
    Tap(Key::Escape);
    RunSeconds(0.3f);
    Tap(Key::Escape);
    // Two seconds outlast the whole countdown, so one still running beneath the pause would set
    // the vehicle free here.
    ExpectFrozenFor(2);

    Tap(Key::Enter);
    std::string counted;
    RunUntil(
        [&] {
            const Label& number = *Screens().timerCountdown->timerText;
            // Each number stays up for many frames but is added only when it differs from the last
            // one, so the three of them read "321".
            if (number.IsLive() && !counted.ends_with(number.Text())) counted += number.Text();
            return Screens().TimeScaleEnabled();
        },
        1);
    EXPECT_EQ(counted, "321");
    EXPECT_NEAR(RaceTime(), time, 0.05f);
    EXPECT_NEAR(Body().Velocity().Length(), speed, 1);
}

using WindowChange = PlayerInput::WindowChange;

/// Takes the window from the player, does what is given, and gives the window back.
void WhileAway(const std::function<void()>& act) {
    PlayerInput::ChangeWindow(WindowChange::FocusLost);
    // The waits on both sides keep the act inside the absence: the game has stopped before it, and
    // has had time to receive it before the window returns.
    PlayerInput::Wait(2);
    act();
    PlayerInput::Wait(30);
    PlayerInput::ChangeWindow(WindowChange::FocusGained);
}

TEST_F(RunTest, ARevivalsCountdownGoesOnAfterAStop) {
    LaunchPhone();
    Menus::StartLevel(0);
    Drive(6);
    Lose(LostCause::Collision);
    ExpectFrozenFor(1);
    Menus::Click(TrackResult().reviveButton);
    // Half a second of the two is used up before the stop. The 1.2 s checked below bring it to
    // 1.7, still frozen, and the last wait reaches to 2.2, by which time the release must have
    // come.
    RunSeconds(0.5f);
    WhileAway([] { PlayerInput::Wait(300); });
    // What is left of its two seconds, rather than a fresh 0.65 s.
    ExpectFrozenFor(1.2f);
    EXPECT_TRUE(RunUntil([] { return Screens().TimeScaleEnabled(); }, 0.5f));
}

TEST_F(RunTest, NothingGivenToAStoppedGameActsOnItsReturn) {
    // Captured by reference, because the button's place is known only after each launch has
    // reached the pause menu.
    Vec2 menu;
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"a click on MENU", [&] { PlayerInput::Click(menu); }},
        {"the back key", [] { PlayerInput::Tap(Key::Escape); }},
    };
    for (const auto& [name, gesture] : gestures) {
        Launch();
        Menus::StartInfiniteRun();
        Drive(1);
        Tap(Key::Escape);
        RunSeconds(1);
        menu = PointOn(*Menus::Find("Menu"));
        WhileAway(gesture);
        // Long enough for input that was merely held back to show itself after the return.
        RunSeconds(3.5f);
        EXPECT_EQ(Screen(), PlayPausedScreen) << name;
        // The same gesture with the window in front has to work; otherwise the check above would
        // pass for a gesture that does nothing.
        gesture();
        RunFrames(3);
        EXPECT_NE(Screen(), PlayPausedScreen) << name << ", given in front";
    }

    Launch();
    Menus::StartInfiniteRun();
    Tap(Key::Escape);
    Menus::Click("Settings");
    RunSeconds(1);
    const ScrollView& list = *SettingsPanelScript::instance->scrollView;
    const auto turnWheel = [over = PointOn(list)] {
        // The wheel turns whatever is under the pointer, so the pointer goes over the list first.
        PlayerInput::MoveMouse(over);
        PlayerInput::TurnWheel(-12);
    };
    WhileAway(turnWheel);
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 0);
    turnWheel();
    RunSeconds(1);
    EXPECT_GT(list.Offset(), 0) << "the same notches, given in front";
}

/// The window taken from the player, and given back.
class WindowTaken : public RunFixture,
                    public ::testing::WithParamInterface<std::pair<WindowChange, WindowChange>> {
public:
    static std::string Name(const ::testing::TestParamInfo<ParamType>& info) {
        constexpr const char* kNames[] = {"Focus", "Hiding", "Minimising"};
        // Chosen by position, so the names must keep the order of the pairs in the instantiation,
        // and a further pair needs a further name.
        return kNames[info.index];
    }
};

TEST_P(WindowTaken, StopsTheRunWhichComesBackThroughTheCountdown) {
    Launch();
    Menus::StartInfiniteRun();
    Drive(3);
    const float time = RaceTime(), distance = Game().distanceTravelled, speed = Body().Velocity().Length();
    PlayerInput::ChangeWindow(GetParam().first);
    ExpectFrozenFor(10);
    // Losing the window stops the run without opening the pause menu, and time and distance must
    // not move at all.
    EXPECT_EQ(Screen(), PlayScreen);
    EXPECT_EQ(RaceTime(), time);
    EXPECT_EQ(Game().distanceTravelled, distance);

    PlayerInput::ChangeWindow(GetParam().second);
    // The return does not release the vehicle directly: half a second later it is still held by
    // the countdown.
    RunSeconds(0.1f);
    ExpectFrozenFor(0.4f);
    AwaitRelease();
    EXPECT_NEAR(RaceTime(), time, 0.1f);
    EXPECT_NEAR(Body().Velocity().Length(), speed, 2);
    Drive(2);
}

INSTANTIATE_TEST_SUITE_P(Run, WindowTaken,
                         ::testing::Values(std::pair{WindowChange::FocusLost, WindowChange::FocusGained},
                                           std::pair{WindowChange::Hidden, WindowChange::Shown},
                                           std::pair{WindowChange::Minimised, WindowChange::Restored}),
                         WindowTaken::Name);

TEST_F(RunTest, AWindowShownAgainWaitsForTheKeyboard) {
    Launch();
    Menus::StartInfiniteRun();
    Drive(2);
    // The window is visible again at the end of this, but the focus lost at the beginning has not
    // come back, so the game has to stay stopped.
    for (WindowChange change : {WindowChange::FocusLost, WindowChange::Minimised, WindowChange::Restored})
        PlayerInput::ChangeWindow(change);
    ExpectFrozenFor(3);
    EXPECT_EQ(Screen(), PlayScreen);
    PlayerInput::ChangeWindow(WindowChange::FocusGained);
    AwaitRelease();
    Drive(1);
}

// An offscreen surface is made anew when it changes size, and the old one reports itself hidden after the
// new one is shown: only the window now open may stop the game.
TEST_F(RunTest, AWindowMadeAnewForItsSizeDrivesOn) {
    Launch({.video = Video::Offscreen, .width = 160, .height = 90});
    Menus::StartInfiniteRun();
    Drive(1);
    Display::Resize({320, 180});
    // Gives the old surface's late report time to arrive.
    RunFrames(2);
    EXPECT_FALSE(engine->InBackground());
    Drive(1);
}

TEST_F(RunTest, TheRaceWaitsUnderTheTutorialWhichShowsOnce) {
    LaunchPhone();
    Menus::AnswerConsent();
    for (const char* button : {"Play", "Track"}) Menus::Click(button);
    Screens().ChapterLevelInitDifficultyAction(0, 0, InitialDifficulty::Normal);
    // However long the tutorial is up, the clock stays at zero and the vehicle at its start.
    RunSeconds(15);
    ASSERT_EQ(Screen(), TutorialScreen);
    EXPECT_TRUE(MessageText::IsActive() && Screens().TutorialTouchPanel1 && Screens().TutorialTouchPanel2);
    EXPECT_EQ(RaceTime(), 0);
    EXPECT_LT(Distance(Body().Position(), Game().VehicleInitialPos), 1);

    PlayerInput::TapFinger({1000, 300});
    // The clock starts with the tap, so one second later it reads about one, with nothing added
    // from the wait before.
    RunSeconds(1);
    EXPECT_EQ(Screen(), PlayScreen);
    EXPECT_FALSE(MessageText::IsActive() || Screens().TutorialTouchPanel1 || Screens().TutorialTouchPanel2);
    EXPECT_NEAR(RaceTime(), 1, 0.05f);

    Tap(Key::Escape);
    Menus::Click("Menu");
    // The second start of the same level goes straight into the run.
    Screens().ChapterLevelInitDifficultyAction(0, 0, InitialDifficulty::Normal);
    EXPECT_EQ(Screen(), PlayScreen);
}

TEST_F(RunTest, TheTutorialNeverTakesOverAResume) {
    Launch();
    // A player with a record is not shown the tutorial, so the run starts without it and the flag
    // stays false. Clearing the record during the pause then makes the player look new, which the
    // resume has to ignore.
    Record().leaderboardRecordList.push_back({.Distance = 500});
    Menus::StartInfiniteRun();
    ASSERT_FALSE(Screens().showedTutorial);
    Tap(Key::Escape);
    Record().leaderboardRecordList.clear();  // As loading a cloud save from the pause screen may.
    Tap(Key::Escape);
    EXPECT_EQ(Screen(), PlayScreen);
    AwaitRelease();
}

TEST_F(RunTest, ARestartBuildsTheTrackForTheStartingDifficulty) {
    Launch();
    Menus::StartInfiniteRun();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The restart has to lower this before it builds. Rooms chosen while it was still 1 could
        // have a minimum above zero, and five attempts give such a room more chances to appear.
        Game().difficulty = 1;
        Tap(Key::Escape);
        Menus::Click("Restart");
        EXPECT_LT(Game().difficulty, 0.01f);
        for (const LevelRoomAdded& room : Game().levelController->LevelRoomsAdded)
            EXPECT_EQ(room.levelRoom->minDifficulty, 0);
    }
}

TEST_F(RunTest, HidingTheInterfaceStopsNeitherTheClockNorThePause) {
    Launch();
    Menus::StartLevel(0);
    Tap(Key::U);
    EXPECT_FALSE(FindLabel("KM"));
    RunSeconds(2);
    // The frames run by Tap count as well, which takes the time past 2.
    EXPECT_GT(RaceTime(), 2);
    // The run is lost while the interface is hidden, and its result has to be there once the
    // interface returns.
    Screens().TriggerLostEvent(LostCause::Circling);
    RunSeconds(1);
    Tap(Key::U);
    EXPECT_TRUE(FindLabel("PLAY AGAIN"));
}

TEST_F(RunTest, TheRunningTimeTurnsWorseAsItPassesTheBest) {
    Launch();
    Record().trackBestTimeLevels[{Game().levelController->GetChapterLevelGuid(0, 0), 0}] = 1;
    Menus::StartLevel(0);
    const TimerPanelScript& timer = *Game().timerPanelScript;
    EXPECT_TRUE(FindLabel("00:01:00"));
    // The best is one second: 0.8 is still better, and 0.8 + 0.4 = 1.2 is worse.
    RunSeconds(0.8f);
    EXPECT_EQ(timer.timerText->color, timer.TextBetterColor);
    RunSeconds(0.4f);
    EXPECT_EQ(timer.timerText->color, timer.TextWorseColor);
}

TEST_F(RunTest, TheSpeedBarStopsAtTheLimitAndOnlyAPickupPulses) {
    Launch();
    Menus::StartInfiniteRun();
    SpeedPanelScript& speed = *Game().speedPanelScript;
    // The bar is made of several pieces, so its filled share is the average of theirs.
    const auto filled = [](const std::vector<Ref<UiRect>>& bars) {
        float sum = 0;
        for (const auto& bar : bars) sum += bar->anchorMax.x;
        return sum / static_cast<float>(bars.size());
    };
    // With a limit of 110 on a scale to 200, a speed of 60 fills 60 / 200 = 0.3. A speed of 150
    // would fill 0.75 but stops at 110 / 200 = 0.55, while the text still says 150. The background
    // marks the limit both times.
    for (auto [shown, share] : {std::pair{60, 0.3f}, {150, 0.55f}}) {
        speed.SetSpeed(static_cast<float>(shown), 110, 200);
        EXPECT_EQ(speed.speedValueText->Text(), std::to_string(shown));
        EXPECT_NEAR(filled(speed.speedRectImageForeground), share, 1e-4f);
        EXPECT_NEAR(filled(speed.speedRectImageBackground), 0.55f, 1e-4f);
    }

    DiamondsPanelScript& diamonds = *Game().diamondPanelScript;
    diamonds.Init();
    // Setting up the panel must not look like a pickup.
    EXPECT_FALSE(diamonds.diamondAnim->IsPlaying());
    Game().CollectedDiamond();
    EXPECT_TRUE(diamonds.diamondAnim->IsPlaying() && diamonds.diamondTextAnim->IsPlaying());
}

}  // namespace
}  // namespace vantoro
