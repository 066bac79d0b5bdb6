#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"
#include "tests/screens/flow/RunFixture.h"

namespace vantoro {
namespace {

using MenuTest = RunFixture;

enum class Device { Mouse, Finger, Keyboard, Gamepad };

/// A player who has only one device.
class OneDevice : public RunFixture, public ::testing::WithParamInterface<Device> {
protected:
    void Choose(std::string_view name) {
        RunSeconds(0.6f);
        const Button* wanted = nullptr;
        for (const UiRect* rect : Ui::Layout())
            if (rect->GetObject().name == name && rect->GetObject().Get<Button>())
                wanted = rect->GetObject().Get<Button>();
        ASSERT_TRUE(wanted) << name << " on " << NameOf(Screen());
        if (!Points()) MoveFocusTo(*wanted);
        Confirm(PointOn(*wanted));
    }

    void Confirm(Vec2 point) {
        if (GetParam() == Device::Mouse) PlayerInput::Click(point);
        if (GetParam() == Device::Finger) PlayerInput::TapFinger(point);
        Points() ? RunFrames(3) : Press(Key::Enter, GamepadButton::South);
    }

    void Pause() { Points() ? Choose("PauseButton") : Press(Key::Escape, GamepadButton::East); }

    std::optional<VirtualGamepad> pad;

private:
    static bool Points() { return GetParam() == Device::Mouse || GetParam() == Device::Finger; }

    void Press(Key key, GamepadButton button) {
        if (!pad) return Tap(key);
        pad->Press(button);
        RunFrames(2);
        pad->Release(button);
        RunFrames(2);
    }

    void MoveFocusTo(const Button& wanted) {
        for (int moves = 0; moves < 12 && !wanted.IsSelected(); ++moves) {
            ASSERT_TRUE(Ui::Selected());
            const Vec2 way = PointOn(wanted) - PointOn(*Ui::Selected());
            if (way.y > 20)
                Press(Key::Up, GamepadButton::DpadUp);
            else if (way.y < -20)
                Press(Key::Down, GamepadButton::DpadDown);
            else if (way.x > 0)
                Press(Key::Right, GamepadButton::DpadRight);
            else
                Press(Key::Left, GamepadButton::DpadLeft);
        }
        ASSERT_TRUE(wanted.IsSelected()) << wanted.GetObject().name;
    }
};

TEST_P(OneDevice, PlaysBothModesAndFindsTheWayHome) {
    Launch();
    if (GetParam() == Device::Gamepad) pad.emplace();
    for (const char* button : {"Play", "Infinite", "ZenMode", "Hard", "Play"}) Choose(button);
    ASSERT_EQ(Screen(), TutorialScreen);
    Confirm({640, 300});
    EXPECT_EQ(Game().infinityMode, InfinityMode::Zen);
    EXPECT_EQ(Game().initialDifficulty(), InitialDifficulty::Hard);
    Pause();
    for (const char* button : {"Settings", "Back", "Resume"}) Choose(button);
    AwaitRelease();
    Lose(LostCause::Fall);

    for (const char* button : {"Home", "Play", "Track", "Normal"}) Choose(button);
    ASSERT_EQ(Screen(), PlayScreen);
    Lose(LostCause::Fall);
    for (const char* button : {"Menu", "Back", "Back"}) Choose(button);
    EXPECT_EQ(Screen(), MainMenuScreen);
}

INSTANTIATE_TEST_SUITE_P(Menus, OneDevice,
                         ::testing::Values(Device::Mouse, Device::Finger, Device::Keyboard, Device::Gamepad));

TEST_F(MenuTest, AnIdleMenuFadesAndTheClickThatWakesItPressesNothing) {
    Launch();
    const CanvasGroup& menu = *Screens().mainMenuPanelCanvasGroup;
    RunSeconds(4.5f);
    EXPECT_EQ(menu.alpha, 1);
    RunSeconds(2.5f);
    EXPECT_EQ(menu.alpha, 0);
    Menus::Click(Screens().PlayButtonMainMenu);
    RunSeconds(0.6f);
    EXPECT_EQ(Screen(), MainMenuScreen);
    EXPECT_EQ(menu.alpha, 1);
    EXPECT_TRUE(Screens().PlayButtonMainMenu->IsSelected());
}

TEST_F(MenuTest, TheMenuIsInFullViewWhenThePlayerComesBackToIt) {
    Launch();
    VirtualGamepad pad;
    RunSeconds(7);
    pad.Press(GamepadButton::Start);
    RunFrames(2);
    pad.Release(GamepadButton::Start);
    RunSeconds(7);
    ASSERT_EQ(Screen(), ChooseGameModeScreen);
    Screens().BackButtonTouched();
    RunSeconds(4);
    EXPECT_EQ(Screens().mainMenuPanelCanvasGroup->alpha, 1);

    EXPECT_FALSE(engine->Quitting());
    Tap(Key::Escape);
    EXPECT_TRUE(engine->Quitting());
}

TEST_F(MenuTest, ASteeringKeyStillHeldAtTheLossDoesNotMoveTheFocus) {
    Launch();
    Menus::StartInfiniteRun();
    PlayerInput::Press(Key::Left);
    RunSeconds(0.2f);
    Screens().TriggerLostEvent(LostCause::Fall);
    RunSeconds(1.5f);
    EXPECT_TRUE(InfiniteResult().playAgainButton->IsSelected());
}

TEST_F(MenuTest, TheDifficultyIsKeptBetweenLaunchesAndTheModeIsNot) {
    Launch();
    Menus::StartInfiniteRun(InfinityMode::Zen, InitialDifficulty::Extreme);
    Launch();
    for (const char* button : {"Play", "Infinite"}) Menus::Click(button);
    const ChooseInfiniteGameModePanelScript& choice = *Screens().chooseInfiniteGameModePanelScript;
    EXPECT_TRUE(choice.ExtremeDifficultyButton->chosen && choice.StandartModeButton->chosen);
    EXPECT_FALSE(choice.NormalDifficultyButton->chosen || choice.ZenModeButton->chosen);
}

}  // namespace
}  // namespace vantoro
