/*
 * Steers, loses and waits on behalf of the tests, frame by frame. Drive and DriveUntil keep a run
 * going until time, a condition or a change of screen stops them; Lose then arranges a cause and
 * waits for the result, and AwaitRelease sits out the countdown after a resume or a revival. The
 * static shortcuts look their object up at each call, so they also serve after another launch.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/hud/timer/TimerPanelScript.h"
#include "screens/results/DefeatPanelScript.h"
#include "screens/results/TrackSuccessFailPanel.h"
#include "tests/drive/driver/Driver.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"
#include "track/LevelController.h"
#include "track/LostCause.h"

namespace vantoro {

/// The real game, with the means to bring a run to each of its ends.
class RunFixture : public GameFixture {
protected:
    using enum ScreenType;

    void LaunchPhone() { Launch({.width = 1560, .height = 720, .phone = true}); }

    static RigidBody& Body() { return *Game().vehicleRB; }
    static float RaceTime() { return Game().timerPanelScript->timePassed; }
    static DefeatPanelScript& InfiniteResult() { return *Screens().defeatPanelScript; }
    static TrackSuccessFailPanel& TrackResult() { return *Screens().trackSuccessFailPanel; }

    void Tap(Key key) {
        // The frames after the key let the game act on it before the caller checks anything.
        PlayerInput::Tap(key);
        RunFrames(3);
    }

    /// Returns whether it came true while the run lasted.
    bool DriveUntil(const std::function<bool()>& condition, float mostSeconds) {
        Driver driver;
        // The condition is tested before each frame, so one that already holds drives no frame at
        // all. It is asked again at the end, so it may also be about the screen that ended the
        // loop.
        for (float time = 0; time < mostSeconds && Screen() == PlayScreen && !condition();
             time += 1 / framesPerSecond) {
            driver.BeforeFrame(1 / framesPerSecond);
            RunFrames();
        }
        return condition();
    }
    void Drive(float seconds) {
        // A condition that never holds leaves the time as the only good end; a run lost on the way
        // fails the assertion. As in the other helpers, that leaves only this function, and the
        // test itself goes on.
        DriveUntil([] { return false; }, seconds);
        ASSERT_EQ(Screen(), PlayScreen);
    }

    /// Puts the vehicle in harm's way, and leaves the verdict to the game's own rules.
    void Lose(LostCause cause) {
        Transform& vehicle = Body().GetTransform();
        // Made for every cause so that the clean-up below needs no case, but it gets a collider
        // and becomes active only for a collision.
        SceneObject& wall = SceneObject::Create("Wall", false);
        if (cause == LostCause::Fall) vehicle.SetPosition(vehicle.Position() - kUp * 300);
        if (cause == LostCause::WrongCheckpointOrder)
            vehicle.SetPosition(Game().levelController->tileCheckpointList.back()->GetTransform().Position() +
                                kUp * 2);
        if (cause == LostCause::Collision) {
            // Turned like the vehicle, so it stands square across the way ahead. It is placed
            // before it is activated and never exists anywhere else.
            wall.transform.SetPose(vehicle.Position() + vehicle.Forward() * 8, vehicle.Rotation());
            wall.Add<BoxCollider>(Vec3{40, 40, 2});
            wall.SetActive(true);
        }
        RunUntil(
            [cause] {
                // Stopped again at each check, so that the vehicle gets nowhere and the game
                // itself calls the run lost.
                if (cause == LostCause::Circling) Body().SetVelocity({});
                return Screen() != PlayScreen;
            },
            20);
        // Removed before the assertions, which may return early, and before a revival could drive
        // into it.
        wall.DestroyNow();
        ASSERT_EQ(Screen(), ResultScreenOf(Game().gameMode));
        // The vehicle might have met another end first, so the cause is checked as well as the
        // screen.
        ASSERT_EQ(Screens().lostCause, cause);
    }

    /// Expects the vehicle to stay exactly where it is.
    void ExpectFrozenFor(float seconds) {
        const Vec3 position = Body().Position();
        RunSeconds(seconds);
        // Compared exactly: even a single step of movement counts as a failure.
        EXPECT_EQ(Body().Position(), position);
    }
    void AwaitRelease() {
        // RunUntil would end at once if the time scale were still on from before, so the countdown
        // gets a moment to begin.
        RunSeconds(0.1f);
        ASSERT_TRUE(RunUntil([] { return Screens().TimeScaleEnabled(); }, 2.2f));
    }
};

}  // namespace vantoro
