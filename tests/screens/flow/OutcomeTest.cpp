/*
 * Plays runs to their ends and checks what the result screens offer, show, pay and record, and how
 * the game goes on from there. Some tests use Lose, which leaves the verdict to the game's own
 * rules; others set figures on Game() and trigger the loss or win directly, so that the expected
 * sums are exact. Phone launches are the ones where an accident brings an offer of revival, and
 * that offer has to be taken or declined before the run is settled. A result ignores input at
 * first, so tests let time pass before they press anything on it.
 */
#include "core/record/LeaderboardUtility.h"
#include "core/util/StringUtility.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/ui/Ui.h"
#include "screens/PanelTools.h"
#include "screens/hud/timer/TimerCountdown.h"
#include "screens/menus/TrackChaptersLevelsPanelScript.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "screens/menus/TrackLevelItemScript.h"
#include "tests/screens/flow/RunFixture.h"

namespace vantoro {
namespace {

using OutcomeTest = RunFixture;
using enum InitialDifficulty;
using enum LostCause;

class EachLoss : public RunFixture, public ::testing::WithParamInterface<LostCause> {};

TEST_P(EachLoss, CountsOneGameAndOffersARevivalOnlyAfterAnAccident) {
    LaunchPhone();
    Menus::StartLevel(0);
    Drive(4);
    Lose(GetParam());
    RunSeconds(0.2f);
    ExpectFrozenFor(3);
    // The reason for the loss must be among the labels found on the screen, not merely set on its
    // own label.
    EXPECT_TRUE(FindLabel(TrackResult().successFailText->Text()));
    EXPECT_FALSE(TrackResult().timeValueText->IsLive() || TrackResult().nextLevelButton->IsLive());
    // While a revival is offered, playing again is withheld, so the two buttons are exact
    // opposites for each cause.
    const bool accident = GetParam() == Fall || GetParam() == Collision;
    EXPECT_EQ(TrackResult().reviveButton->IsLive(), accident);
    EXPECT_EQ(TrackResult().playAgainButton->IsLive(), !accident);
    // The count is read after a second launch, so it has to outlast the session and still be one,
    // even where the offer of a revival was never answered.
    LaunchPhone();
    EXPECT_EQ(Record().AmountOfGamesPlayed, 1);
}

INSTANTIATE_TEST_SUITE_P(Run, EachLoss, ::testing::Values(Circling, Fall, Collision, WrongCheckpointOrder),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(OutcomeTest, ADesktopFallEndsTheRunAndPaysOnce) {
    Launch();
    Menus::StartInfiniteRun();
    Drive(4);
    // At the multiplier of 1.50 shown below, 4 diamonds pay 6, a whole number, so rounding plays
    // no part.
    Game().diamondsCollected = 4;
    // Three losses are reported for one run. The nine seconds that follow leave time for the
    // delayed one to come due as well, and still there may be one game counted and one payment.
    Screens().TriggerLostEventDelayed(Collision);
    Screens().TriggerLostEvent(Fall);
    Screens().TriggerLostEvent(Fall);
    RunSeconds(9);
    EXPECT_FALSE(InfiniteResult().reviveButton->IsLive());
    EXPECT_EQ(Record().AmountOfGamesPlayed, 1);
    EXPECT_EQ(Record().d, 6);
    EXPECT_EQ(InfiniteResult().diamondsMultiplierValueText->Text(), "x 1.50 = 6");
    EXPECT_EQ(InfiniteResult().diamondsOverallValueText->Text(), "6");
    EXPECT_EQ(InfiniteResult().distanceValueText->Text(),
              Text::Fixed(Game().distanceTravelled / 1000, 2) + " KM");

    Menus::Click(InfiniteResult().homeButton);
    RunSeconds(2);
    EXPECT_EQ(Screen(), MainMenuScreen);
    // Going home also puts the vehicle back at its start, ready for the next run.
    EXPECT_LT(Distance(Body().Position(), Game().VehicleInitialPos), 1);
    EXPECT_EQ(Screens().DiamondsButtonText->Text(), "6");
}

// The result holds back so that the crash is seen, and what is pressed meanwhile was meant for the run.
TEST_F(OutcomeTest, KeysReachTheResultOnlyOnceItIsSeen) {
    Launch();
    Menus::StartInfiniteRun();
    Drive(3);
    Lose(Fall);
    RunSeconds(0.1f);
    // These keys would have an effect on a result that listens: further down, Enter starts a new
    // run. None may act now, nor wait and act later.
    for (Key key : {Key::Enter, Key::Escape, Key::Down, Key::Enter}) Tap(key);
    PlayerInput::Click(PointOn(*InfiniteResult().playAgainButton));
    RunSeconds(0.2f);
    EXPECT_EQ(Screen(), InfiniteDefeatScreen);
    EXPECT_FALSE(Ui::Selected());

    RunSeconds(0.5f);
    // On a desktop no revival is offered, so playing again takes the focus and Enter alone starts
    // the next run.
    EXPECT_TRUE(InfiniteResult().playAgainButton->IsSelected());
    Tap(Key::Enter);
    EXPECT_EQ(Screen(), PlayScreen);
}

TEST_F(OutcomeTest, TapsReachTheResultOnlyOnceItIsSeen) {
    LaunchPhone();
    Menus::StartLevel(0);
    Drive(4);
    Lose(Collision);
    RunSeconds(0.1f);
    // Both answers to the offer are tapped. Had either worked, the revive button would be gone or
    // the run would be back in play, so finding both buttons live below shows that neither did.
    for (const auto& button : {TrackResult().continueButton, TrackResult().reviveButton}) {
        PlayerInput::TapFinger(PointOn(*button));
        RunFrames(3);
    }
    Tap(Key::Escape);  // A phone's back key.
    RunSeconds(0.2f);
    EXPECT_EQ(Screen(), TrackSuccessFailScreen);
    EXPECT_TRUE(TrackResult().reviveButton->IsLive() && TrackResult().continueButton->IsLive());
    EXPECT_FALSE(Ui::Selected());

    RunSeconds(0.5f);
    EXPECT_TRUE(TrackResult().reviveButton->IsSelected());
    // Continuing declines the offer, and only then does playing again take the place of the
    // revival.
    Menus::Click(TrackResult().continueButton);
    EXPECT_TRUE(TrackResult().playAgainButton->IsLive());
    EXPECT_FALSE(TrackResult().reviveButton->IsLive());
}

TEST_F(OutcomeTest, ANewBestReadsAsTheDistanceThatSetIt) {
    Launch();
    // 225.6 m is 0.2256 km and reads 0.23, whereas 225 whole metres would be 0.225, right on the
    // edge of rounding. 1005.2 and 1004.9 lie on either side of the same edge at 1.005.
    for (const auto& [metres, shown] :
         {std::pair{225.6f, "0.23 KM"}, {1005.2f, "1.01 KM"}, {1004.9f, "1.00 KM"}}) {
        Menus::StartInfiniteRun();
        Drive(1);
        Game().distanceTravelled = metres;
        Screens().TriggerLostEvent(Circling);
        RunSeconds(5);
        for (const auto& figure : {InfiniteResult().distanceValueText, InfiniteResult().bestTodayValueText,
                                   InfiniteResult().bestOverallValueText})
            EXPECT_EQ(figure->Text(), shown) << metres;
        // Without this the third distance, 1004.9, would lose to the 1005.2 before it and not be a
        // new best.
        Record().leaderboardRecordList.clear();
        Menus::Click(InfiniteResult().homeButton);
    }
}

TEST_F(OutcomeTest, ARevivalGoesOnFromBeforeTheCheckpointAndIsOfferedOnce) {
    LaunchPhone();
    Menus::StartLevel(0);
    // A reference, so the conditions below see the index as it changes during the drive.
    const int& nextCheckpoint = Game().levelController->tileCheckpointNextToHitIndex;
    ASSERT_TRUE(DriveUntil([&] { return nextCheckpoint == 1; }, 60));
    const float timeOfCrash = RaceTime();
    Lose(Collision);
    RunSeconds(1);
    Menus::Click(TrackResult().reviveButton);
    ExpectFrozenFor(1.5f);
    AwaitRelease();
    // The revival takes the race back by about three seconds, to before the gate. The index
    // returns to 0 with it, so the same gate has to be passed again.
    EXPECT_NEAR(RaceTime(), timeOfCrash - 3, 0.6f);
    EXPECT_GT(Body().Velocity().Length(), 15);
    EXPECT_EQ(nextCheckpoint, 0);

    EXPECT_TRUE(DriveUntil([&] { return nextCheckpoint == 1; }, 6));
    // The second accident of the same run gets no offer. Playing again begins a new run, whose
    // first accident gets one.
    Lose(Fall);
    EXPECT_FALSE(TrackResult().reviveButton->IsLive());
    Menus::Click(TrackResult().playAgainButton);
    Drive(5);
    Lose(Fall);
    EXPECT_TRUE(TrackResult().reviveButton->IsLive());
}

TEST_F(OutcomeTest, APauseInARevivalsCountdownKeepsItsSpeedAndARestartForgetsIt) {
    LaunchPhone();
    Menus::StartLevel(0);
    Drive(6);
    Lose(LostCause::Collision);
    ExpectFrozenFor(1);  // Rolling on, it could pass a gate while gates do not count.
    Menus::Click(TrackResult().reviveButton);
    // Read after the click, so the time is already the one that the revival went back to. Neither
    // the pause nor the countdowns may add to it.
    const float time = RaceTime();
    RunSeconds(0.5f);
    // The pause falls inside the revival's countdown, and leaving it starts another. The speed due
    // at the release has to survive that change.
    Tap(Key::Escape);
    ExpectFrozenFor(3);
    Tap(Key::Escape);
    AwaitRelease();
    EXPECT_NEAR(Body().Velocity().Length(), 45, 2);
    EXPECT_NEAR(RaceTime(), time, 0.05f);

    Tap(Key::Escape);
    // A restart comes from the same pause menu but must drop the kept speed: the vehicle stands at
    // the start, the clock is near zero and the count of revivals is cleared.
    Menus::Click("Restart");
    AwaitRelease();
    EXPECT_LT(Distance(Body().Position(), Game().VehicleInitialPos), 0.5f);
    EXPECT_LT(Body().Velocity().Length(), 2);
    EXPECT_LT(RaceTime(), 0.05f);
    EXPECT_EQ(Game().RevivedTimesThisGameplay, 0);
}

TEST_F(OutcomeTest, DecliningARevivalPaysWhatTheScreenShows) {
    LaunchPhone();
    Menus::StartInfiniteRun();
    Drive(5);
    const DistanceMultiplier next = Game().GetNextDiamondDistanceAndMultiplier();
    // One past the next step of distance, so the run is lost with the higher multiplier already
    // reached.
    Game().distanceTravelled = next.distance + 1;
    Lose(Fall);
    // The offer has already taken the distance back below that step. Pay worked out from the
    // distance as it stands now would use too low a multiplier.
    ASSERT_LT(Game().distanceTravelled, next.distance);
    // Nothing is paid while the offer is open, since a revival would carry the run on.
    EXPECT_EQ(Record().d, 0);

    RunSeconds(6);
    Game().diamondsCollected = 100;
    // The first Escape declines the offer and settles the pay; with a multiplier of 1.25, 100
    // diamonds would make 125. The second leaves the screen and must not pay again.
    Tap(Key::Escape);
    EXPECT_EQ(Screen(), InfiniteDefeatScreen);
    EXPECT_EQ(Record().d, RoundToInt(100 * next.multiplier));
    EXPECT_THAT(InfiniteResult().diamondsMultiplierValueText->Text(),
                ::testing::HasSubstr(Text::Fixed(next.multiplier, 2)));
    Tap(Key::Escape);
    EXPECT_EQ(Screen(), ChooseInfiniteGameModeScreen);
    EXPECT_EQ(Record().d, RoundToInt(100 * next.multiplier));
}

TEST_F(OutcomeTest, ALossDuringACountdownLeavesTheVehicleFrozenWithItsSpeedKept) {
    LaunchPhone();
    Menus::StartInfiniteRun();
    Drive(6);
    // The loss is still to come when the pause begins, and it waits there. It comes due soon after
    // the resume, while the countdown is running.
    Screens().TriggerLostEventDelayed(Collision);
    Tap(Key::Escape);
    RunSeconds(1);
    ASSERT_EQ(Screen(), PlayPausedScreen);
    Tap(Key::Escape);
    ASSERT_TRUE(RunUntilScreen(InfiniteDefeatScreen, 0.3f));
    // The result has to take over from the countdown: its number disappears, and its end may not
    // set the vehicle free under the result screen.
    RunFrames(4);
    EXPECT_FALSE(Screens().timerCountdown->timerText->IsLive());
    ExpectFrozenFor(2);
    Menus::Click(InfiniteResult().reviveButton);
    AwaitRelease();
    EXPECT_GT(Body().Velocity().Length(), 10);
}

TEST_F(OutcomeTest, WithNothingToReturnToThereIsNoRevival) {
    LaunchPhone();
    Menus::StartInfiniteRun();
    // Restarting at once leaves no driven stretch to go back to, so even a fall on a phone brings
    // no offer.
    Screens().RestartButtonTouched();
    Screens().TriggerLostEvent(Fall);
    EXPECT_FALSE(InfiniteResult().reviveButton->IsLive());
    EXPECT_TRUE(InfiniteResult().playAgainButton->IsLive());
}

TEST_F(OutcomeTest, ARunChangesOnlyTheLongestPeriodsRecordThatItBeats) {
    // Microseconds: 86,400 seconds times a million make one day. The added half day keeps the
    // supplied moments away from midnight.
    constexpr std::int64_t kDay = 86'400'000'000, kWednesdayThe14th = 20'467 * kDay + kDay / 2;
    Launch();
    // Each row builds on the records left by the one before. On day 1, 300 beats only that day's
    // record and is added; 400 replaces it; 950 beats the longest period's 900 and takes its
    // place, leaving 400 alone. Thirty days on, even 10 is the first of a new period.
    const struct {
        int day;
        float metres;
        std::vector<int> records;
    } runs[] = {{0, 900.9f, {900}},   {0, 900, {900}},      {1, 300, {900, 300}},
                {1, 400, {900, 400}}, {1, 950, {950, 400}}, {30, 10, {950, 400, 10}}};
    for (const auto& [day, metres, records] : runs) {
        Calendar::Supply(kWednesdayThe14th + day * kDay);
        Game().distanceTravelled = metres;
        Screens().TrySetNewBestScores();
        std::vector<int> stored;
        for (const LeaderboardRecord& record : Record().leaderboardRecordList)
            stored.push_back(record.Distance);
        EXPECT_EQ(stored, records) << metres;
    }
}

TEST_F(OutcomeTest, AWinPaysKeepsTheTimeAndOpensTheWayOn) {
    LaunchPhone();
    Menus::StartLevel(0);
    // The same screen serves wins and losses, so reaching it proves only that the run ended.
    // Success is asserted apart from it.
    ASSERT_TRUE(DriveUntil([] { return Screen() == TrackSuccessFailScreen; }, 200));
    ASSERT_TRUE(TrackResult().Success);
    RunSeconds(3);
    // There was no earlier win, so the best time shows a dash rather than the time just set.
    EXPECT_EQ(TrackResult().timeBestValueText->Text(), "-");
    EXPECT_EQ(TrackResult().diamondsRewardValueText->Text(), "50");
    EXPECT_EQ(TrackResult().diamondsOverallValueText->Text(), "50");
    const float time = TrackResult().Time;
    EXPECT_GT(time, 10);
    Menus::Click(TrackResult().nextLevelButton);
    EXPECT_EQ(Screen(), PlayScreen);
    EXPECT_EQ(Game().TrackModeLevelChosen, 1);

    // A new launch, so the time and the opened difficulties must come from what was kept.
    LaunchPhone();
    Menus::Click("Play");
    Menus::Click("Track");
    const auto& rows = Screens().trackChaptersLevelsPanelScript->levelItemsList;
    float kept = 0;
    TrackLevelCompletionUtility::checkIfLevelIsCompletedOnDifficulty(0, 0, Normal, kept);
    EXPECT_NEAR(kept, time, 0.001f);
    EXPECT_EQ(rows[0]->BestTimeText->Text(), StringUtility::GetTimeString(kept, false));
    // Winning on Normal opens Hard for that level only. Extreme stays shut, and so does Hard on
    // the second level.
    EXPECT_TRUE(rows[0]->NormalButton->chosen && rows[0]->HardButton->interactable);
    EXPECT_FALSE(rows[0]->ExtremeButton->interactable || rows[1]->HardButton->interactable ||
                 rows[1]->BestTimeText->IsLive());
}

TEST_F(OutcomeTest, OnlyAFasterWinReplacesTheBestTime) {
    LaunchPhone();
    Menus::StartLevel(0);
    // The first win pays 50. The 45 is slower and the second 40 only equals the best, so both pay
    // 10 and leave it alone; 35 beats it and pays 20.
    const struct {
        float time, best;
        int reward;
    } wins[] = {{40, 40, 50}, {45, 40, 10}, {40, 40, 10}, {35, 35, 20}};
    for (const auto& [time, best, reward] : wins) {
        // The win follows with no frame in between, so the clock cannot add to the time set here.
        Game().timerPanelScript->timePassed = time;
        Screens().TriggerWonEvent();
        EXPECT_EQ(TrackResult().DiamondReward, reward) << time;
        Menus::Click(TrackResult().playAgainButton);
        EXPECT_EQ(Game().timerPanelScript->bestTimeText->Text(), StringUtility::GetTimeString(best, false));
    }
}

TEST_F(OutcomeTest, TheNextLevelIsTheFirstOneLeftToComplete) {
    using namespace TrackLevelCompletionUtility;
    Launch();
    const int last = LevelCount(0) - 1;
    // Completes everything before the last level except level 1 on Extreme, which leaves one gap
    // behind the place where play goes on.
    for (int level = 0; level < last; ++level)
        for (InitialDifficulty difficulty : kDifficulties)
            if (level != 1 || difficulty != Extreme) SetBestLevelTime(0, level, difficulty, 60);
    Menus::StartLevel(0);

    // Each pass wins the level that the previous click opened. The last level is offered at its
    // three difficulties in turn, then the search comes back to the gap at level 1.
    for (const LevelChoice offer :
         {LevelChoice{0, last, Normal}, {0, last, Hard}, {0, last, Extreme}, {0, 1, Extreme}}) {
        Game().timerPanelScript->timePassed = 50;
        Screens().TriggerWonEvent();
        Menus::Click(TrackResult().nextLevelButton);
        EXPECT_EQ((LevelChoice{0, Game().TrackModeLevelChosen, Game().initialDifficulty()}), offer);
    }
    // This win fills the gap, so nothing is left to offer and the button goes.
    Game().timerPanelScript->timePassed = 50;
    Screens().TriggerWonEvent();
    EXPECT_FALSE(TrackResult().nextLevelButton->IsLive());
}

}  // namespace
}  // namespace vantoro
