/*
 * Plays through the menus as a user would, with clicks, keys and a gamepad, and checks which
 * screen is shown, which button has the focus and how visible the main menu is. Each test launches
 * the game first, and waiting is simulated by running it for some seconds.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"
#include "tests/screens/flow/RunFixture.h"

namespace vantoro {
namespace {

using MenuTest = RunFixture;

TEST_F(MenuTest, AnIdleMenuFadesAndTheClickThatWakesItPressesNothing) {
    Launch();
    const CanvasGroup& menu = *Screens().mainMenuPanelCanvasGroup;
    // The menu is still opaque after 4.5 idle seconds and gone after 7, so the fade lies in
    // between.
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
    // Longer than the fade takes, but spent on another screen. The idle time must not count
    // against the menu, which is still opaque four seconds after the return.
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
    // The key is never released, so it is still down when the result screen appears and would push
    // the focus off the button if it counted as navigation.
    PlayerInput::Press(Key::Left);
    RunSeconds(0.2f);
    Screens().TriggerLostEvent(LostCause::Fall);
    RunSeconds(1.5f);
    EXPECT_TRUE(InfiniteResult().playAgainButton->IsSelected());
}

TEST_F(MenuTest, TheDifficultyIsKeptBetweenLaunchesAndTheModeIsNot) {
    Launch();
    Menus::StartInfiniteRun(InfinityMode::Zen, InitialDifficulty::Extreme);
    // The second launch has only what was saved to go by: Extreme comes back, while the mode is
    // Standart again although Zen was played.
    Launch();
    for (const char* button : {"Play", "Infinite"}) Menus::Click(button);
    const ChooseInfiniteGameModePanelScript& choice = *Screens().chooseInfiniteGameModePanelScript;
    EXPECT_TRUE(choice.ExtremeDifficultyButton->chosen && choice.StandartModeButton->chosen);
    EXPECT_FALSE(choice.NormalDifficultyButton->chosen || choice.ZenModeButton->chosen);
}

}  // namespace
}  // namespace vantoro
