/*
 * Leads a launched game from the main menu through an infinite run and then a track level, and
 * hands the visitor a name at each stop, so that the derived test decides what to do there. The
 * stops form one path: each step needs the screen that the previous one left, and both halves end
 * by going home. Menu clicks are mixed with direct triggers, which give results with known
 * figures.
 */
#pragma once

#include "core/text/L.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "tests/screens/flow/RunFixture.h"

namespace vantoro {

/// Goes through every screen around a run, each with large figures on it.
class ScreenTour : public RunFixture {
protected:
    using Visitor = std::function<void(const std::string& screen)>;

    void Tour(Language language, const Visitor& visit) {
        Menus::AnswerConsent();
        // The assignment inside the call keeps the record and the loaded texts in the same
        // language.
        L::init(Record().language = language);
        Record().d = 1'234'567;
        // Without records and with the flag below cleared, the first run opens on the tutorial,
        // which the tour has to visit.
        Record().leaderboardRecordList.clear();
        for (int level : {0, 1})
            TrackLevelCompletionUtility::SetBestLevelTime(0, level, InitialDifficulty::Normal, 83.45f);
        Screens().showedTutorial = false;
        // The menu is already open, so its texts are set again for the new language and figures.
        Screens().MainMenuSetStrings();
        visit("main");
        Menus::Click("Play");
        visit("modes");
        TourInfinite(visit);
        TourTrack(visit);
    }

private:
    void TourInfinite(const Visitor& visit) {
        Menus::Click("Infinite");
        Menus::Click("EnduranceMode");
        visit("infinite");
        for (const char* button : {"ZenMode", "Play"}) Menus::Click(button);
        visit("tutorial");
        Tap(Key::Escape);
        Drive(3);
        Game().distanceTravelled = 12'345;
        for (int i = 0; i < 128; ++i) Game().CollectedDiamond();
        // Fixes the count whatever the drive picked up; the calls before it take the display
        // along.
        Game().diamondsCollected = 128;
        visit("run");
        Tap(Key::Escape);
        visit("pause");
        Menus::Click("Resume");
        RunFrames(2);
        visit("countdown");
        AwaitRelease();
        Screens().TriggerLostEvent(LostCause::Fall);
        RunSeconds(5);
        visit("result");
        // Live only while a revival is offered. Where there is none, the result is already final
        // and "ended" is not visited.
        if (InfiniteResult().continueButton->IsLive()) {
            Menus::Click("EndRun");
            visit("ended");
        }
        Menus::Click("Home");
    }

    void TourTrack(const Visitor& visit) {
        for (const char* button : {"Play", "Track"}) Menus::Click(button);
        visit("levels");
        // Called directly, since Normal alone has been completed and the menu would not open
        // Extreme yet.
        Screens().ChapterLevelInitDifficultyAction(0, 0, InitialDifficulty::Extreme);
        Drive(1);
        Screens().TriggerLostEvent(LostCause::Fall);
        visit("failed");
        Screens().RestartButtonTouched();
        Game().timerPanelScript->timePassed = 75.5f;
        Screens().TriggerWonEvent();
        RunSeconds(3);
        visit("won");
        Menus::Click("PlayAgain");
        AwaitRelease();
        // Set rather than waited for; the frames after it let the game act on the value before the
        // visit.
        Game().levelController->timeSinceIntersectedNewTile = 7;
        RunFrames(5);
        visit("race");
        Screens().TriggerLostEvent(LostCause::Circling);
        Menus::Click("Home");
    }
};

}  // namespace vantoro
