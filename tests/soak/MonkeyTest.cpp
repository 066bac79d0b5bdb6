// Random input, thrown at the real game. VANTORO_MONKEY_FRAMES and VANTORO_MONKEY_SEED make a longer or
// another run.
#include <SDL.h>

#include <cstdlib>
#include <set>

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Display.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "screens/workshop/WorkshopPanelScript.h"
#include "services/ServiceScreen.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"

namespace vantoro {
namespace {

// An unset variable gives the fallback; text that is not a number gives 0, as atoi does.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

void PushEvent(Uint32 type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

// Plays at random through PlayerInput. Keys, buttons and fingers may stay down from one act to the
// next, so a round has to end with LetGo before anything else steers the game.
class Monkey {
public:
    explicit Monkey(int seed) : random(seed) {}

    void Act() {
        // The shares add up to 100 and must go on doing so, or some tickets would fall through and
        // do nothing.
        static constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
            {30, &Monkey::ClickAControl}, {30, &Monkey::WorkAKey},       {12, &Monkey::WorkTheMouse},
            {12, &Monkey::WorkAFinger},   {12, &Monkey::WorkTheGamepad}, {2, &Monkey::PlugOrUnplug},
            {1, &Monkey::Resize},         {1, &Monkey::Background}};
        // In the background, half of the acts bring the game back at once; the others still send
        // input to it there.
        if (inBackground && OneIn(2)) return Background();
        int ticket = random.Range(0, 100);
        // Each share is taken off the ticket until it drops below zero. Ticket 65 becomes 35, then
        // 5, then -7, which picks WorkTheMouse.
        for (const auto& [percent, habit] : kHabits)
            if ((ticket -= percent) < 0) return (this->*habit)();
    }

    /// How many frames pass before the next act: mostly few, now and then enough for a run to end.
    int Patience() { return OneIn(40) ? random.Range(60, 900) : random.Range(0, 8); }

    // Undoes whatever the acts left behind, so that FindTheWayHome starts with nothing held down.
    // Background is a toggle, hence the check before it. The size is put back because Resize may
    // have left a display of no width or height.
    void LetGo() {
        if (inBackground) Background();
        for (const Key key : kKeys) PlayerInput::Release(key);
        for (int finger = 0; finger < kFingers; ++finger) PlayerInput::LiftFinger({}, finger);
        PlayerInput::ReleaseMouse({});
        gamepad.reset();
        Display::Resize({1280, 720});
    }

private:
    // Enter stands here twice, so it comes up in 2 of 17 picks.
    static constexpr Key kKeys[] = {Key::Left,   Key::Right, Key::Up, Key::Down,  Key::Enter, Key::Enter,
                                    Key::Escape, Key::A,     Key::D,  Key::Space, Key::U,     Key::V,
                                    Key::T,      Key::N,     Key::P,  Key::Q,     Key::E};
    static constexpr int kFingers = 3;

    bool OneIn(int count) { return random.Range(0, count) == 0; }
    // Reaches a tenth of the display beyond each edge: at a width of 1280, x runs from -128 to
    // 1408.
    Vec2 AnyPoint() {
        return Vec2{random.Range(-0.1f, 1.1f) * Display::Width(),
                    random.Range(-0.1f, 1.1f) * Display::Height()};
    }
    // Half of the time the stick rests in the middle, so that it is also let go and not only moved
    // about.
    Vec2 AnyDeflection() {
        return OneIn(2) ? Vec2{} : Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    }

    // Aims at a control that is laid out now, which random points would seldom hit.
    void ClickAControl() {
        std::vector<Selectable*> controls;
        for (UiRect* rect : Ui::Layout())
            if (auto* control = rect->GetObject().Get<Selectable>()) controls.push_back(control);
        // Without this, the pick below would index an empty list. U is the key that FindTheWayHome
        // taps when the first UI object is off.
        if (controls.empty()) return PlayerInput::Tap(Key::U);
        const Vec2 point = PointOn(*controls[random.Range(0, static_cast<int>(controls.size()))]);
        OneIn(2) ? PlayerInput::Click(point) : PlayerInput::TapFinger(point);
    }
    // One time in six the key is only pressed. It then stays down until a later tap of the same
    // key or LetGo.
    void WorkAKey() {
        const Key key = kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))];
        OneIn(6) ? PlayerInput::Press(key) : PlayerInput::Tap(key);
    }
    // Press, move and release are separate acts with frames between them, so they can add up to
    // drags.
    void WorkTheMouse() {
        switch (random.Range(0, 4)) {
            case 0: return PlayerInput::PressMouse(AnyPoint());
            case 1: return PlayerInput::MoveMouse(AnyPoint());
            case 2: return PlayerInput::ReleaseMouse(AnyPoint());
            default: return PlayerInput::TurnWheel(random.Range(-5.f, 5.f));
        }
    }
    void WorkAFinger() {
        const int finger = random.Range(0, kFingers);
        // Both 3 and 4 lift, so a finger is lifted twice as often as it is put down. Moves and
        // lifts also come for fingers that are not down.
        switch (random.Range(0, 5)) {
            case 0: return PlayerInput::PutFinger(AnyPoint(), finger);
            case 1: return PlayerInput::MoveFinger(AnyPoint(), finger);
            case 2: return PlayerInput::Tilt(random.OnUnitSphere());
            default: return PlayerInput::LiftFinger(AnyPoint(), finger);
        }
    }
    void WorkTheGamepad() {
        if (!gamepad) return;
        // Range leaves out its upper end, so the 1 is needed for DpadRight itself to come up.
        const auto button =
            static_cast<GamepadButton>(random.Range(0, static_cast<int>(GamepadButton::DpadRight) + 1));
        OneIn(2) ? gamepad->Press(button) : gamepad->Release(button);
        gamepad->SetLeftStick(AnyDeflection());
    }
    // The pad starts out unplugged, and this act alone plugs it in; until then WorkTheGamepad does
    // nothing.
    void PlugOrUnplug() { gamepad = gamepad ? nullptr : std::make_unique<VirtualGamepad>(); }
    void Resize() {
        // One time in four the display is tiny, 0 to 11 a side. Zero is possible in both cases.
        const int most = OneIn(4) ? 12 : 3000;
        Display::Resize({random.Range(0, most), random.Range(0, most)});
    }
    // The flag must turn with the event, since Act and LetGo go by it to find the way back.
    void Background() {
        inBackground = !inBackground;
        PushEvent(inBackground ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND);
    }

    Random random;
    std::unique_ptr<VirtualGamepad> gamepad;
    bool inBackground = false;
};

class MonkeyTest : public GameFixture, public testing::WithParamInterface<bool> {
protected:
    /// The longest that a countdown or an explosion may hold the vehicle is a little over two seconds.
    void RunWatchingForAFreeze(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // One frame at a time, so that a screen that shows for a single frame is still noted.
            RunFrames();
            seen.insert(Screen());
            const bool frozen = Screen() == ScreenType::PlayScreen && Game().vehicleRB->IsKinematic() &&
                                !engine->InBackground();
            // The count lives on between calls. Most calls run fewer than 8 frames, and none of
            // those could reach the limit by itself. Any frame that is not frozen starts it again
            // from zero.
            frozenFrames = frozen ? frozenFrames + 1 : 0;
        }
        // 240 frames are 4 seconds, about twice the longest rightful hold. ASSERT leaves only this
        // function, so the loops of the test ask HasFailure themselves.
        ASSERT_LT(frozenFrames, 4 * 60)
            << "the vehicle is left frozen in play, at frame " << Time::FrameCount();
    }

    /// Takes the way out that each screen offers, until the main menu shows.
    void FindTheWayHome() {
        // Gives the game time to take in the events of LetGo before the screen is judged.
        RunSeconds(1);
        if (!Game().allUI.front()->ActiveSelf()) PlayerInput::Tap(Key::U);
        for (int attempt = 0; attempt < 12; ++attempt) {
            RunFrames(20);
            // The screen type alone does not tell that something lies over it. While covered, the
            // main menu does not count as reached, and Escape is tapped to close the cover.
            const bool covered =
                ServiceScreen::Showing() || Screens().workshopPanelScript->AreYouSurePanel->ActiveInScene();
            if (Screen() == ScreenType::MainMenuScreen && !covered) return;
            if (Screen() == ScreenType::PlayPausedScreen && !covered)
                Menus::Click("Menu");
            else if (Screen() == ScreenType::ConsentPersonalizedAdsScreen)
                Menus::AnswerConsent();
            else
                PlayerInput::Tap(Key::Escape);
        }
        // Twelve tries, 20 frames apart, have not led to an uncovered main menu.
        FAIL() << NameOf(Screen()) << " cannot be left, at frame " << Time::FrameCount();
    }

    // Gathers screens over all rounds, for the check at the end of the test.
    std::set<ScreenType> seen;
    int frozenFrames = 0;
};

// Each round goes from the main menu through 250 acts and back to it, which the Menus calls of the
// next round rely on. The frame count is looked at only between rounds, so the last round runs
// past the limit.
TEST_P(MonkeyTest, NothingBreaksAndEveryScreenCanBeLeft) {
    // The one seed feeds both the engine and the monkey, so that a run can be repeated.
    const int seed = Setting("VANTORO_MONKEY_SEED", 1), frames = Setting("VANTORO_MONKEY_FRAMES", 30'000);
    // With video, as a player has it: there is a clipboard for the copy buttons.
    Launch({.video = Video::Offscreen, .phone = GetParam(), .seed = seed});
    Record().d = 100'000;
    Monkey monkey(seed);
    for (int round = 0; Time::FrameCount() < frames && !HasFailure(); ++round) {
        // Left to itself the monkey seldom gets as far as a run.
        if (round % 3 == 1) Menus::StartInfiniteRun();
        // Only rounds 2, 5, 8, 11 and so on get here, so the levels go 2, 5, 8, 11 and then 2
        // again.
        if (round % 3 == 2) Menus::StartLevel(round % 12);
        for (int act = 0; act < 250 && !HasFailure(); ++act) {
            monkey.Act();
            RunWatchingForAFreeze(monkey.Patience());
        }
        monkey.LetGo();
        FindTheWayHome();
    }
    // A monkey that got stuck on a few screens would otherwise pass without having tried much.
    EXPECT_GE(seen.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Builds, MonkeyTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace vantoro
