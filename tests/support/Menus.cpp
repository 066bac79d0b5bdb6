/*
 * Plays through the menus by finding buttons and clicking them with pointer events. Each step runs
 * engine frames so that the game can react, and then checks the screen it got to. A wrong screen
 * or a missing button throws, which ends the test at the step that went wrong. The two Start
 * functions share the way in through OpenModeChoice and the way out through PassTutorial.
 */
#include "tests/support/Menus.h"

#include "core/GCtrl.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "scenes/MainScene.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/ChooseGameModePanelScript.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"
#include "screens/menus/TrackChaptersLevelsPanelScript.h"
#include "screens/menus/TrackLevelCompletionUtility.h"
#include "screens/menus/TrackLevelItemScript.h"
#include "screens/services/AdConsentPanelScript.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"

namespace vantoro::Menus {
namespace {

ScreenCtrl& Screens() { return *ScreenCtrl::instance; }

void Require(ScreenType screen) {
    if (Screens().CurrentScreen() != screen)
        throw std::runtime_error("Expected " + NameOf(screen) + ", but the game is on " +
                                 NameOf(Screens().CurrentScreen()));
}

void OpenModeChoice() {
    // The consent question would stand in place of the main menu and make the check below throw.
    AnswerConsent();
    Require(ScreenType::MainMenuScreen);
    // An idle main menu fades out, and takes a moment to come back.
    PlayerInput::Tap(Key::LeftShift);
    PlayerInput::Wait(10);
    Click(Screens().PlayButtonMainMenu);
    Require(ScreenType::ChooseGameModeScreen);
}

// The tutorial may or may not come up; both ways must end on the play screen.
void PassTutorial() {
    if (Screens().CurrentScreen() == ScreenType::TutorialScreen) {
        PlayerInput::Tap(Key::Escape);
        PlayerInput::Wait(2);
    }
    Require(ScreenType::PlayScreen);
}

}  // namespace

void OpenMainScene(bool store) {
    // The scene has to be registered before it can be loaded by name.
    RegisterMainScene({.phone = Platform::IsPhone(), .store = store});
    Scenes::Load(kMainSceneName);
    PlayerInput::Wait(12);
}

void Click(const Ref<Button>& button) {
    if (!button->IsLive())
        throw std::runtime_error("The button " + button->GetObject().name + " is not showing");
    // A player waits for a screen that is fading in.
    for (int frame = 0; frame < 120 && button->IsAppearing(); ++frame) PlayerInput::Wait(1);
    PlayerInput::Click(PointOn(*button));
    // Gives the game frames to take in the click, so that callers can check the screen right away.
    PlayerInput::Wait(3);
}

Ref<Button> Find(std::string_view name) {
    const auto& rectangles = Ui::Layout();
    // Goes from the back of the layout, so that of several buttons with one name the last is
    // taken.
    for (auto rect = rectangles.rbegin(); rect != rectangles.rend(); ++rect) {
        const SceneObject& object = (*rect)->GetObject();
        if (object.name == name && object.Get<Button>()) return Ref<Button>(object.Get<Button>());
    }
    throw std::runtime_error("No button named " + std::string(name) + " is showing");
}

void Click(std::string_view name) { Click(Find(name)); }

void AnswerConsent() {
    if (Screens().CurrentScreen() == ScreenType::ConsentPersonalizedAdsScreen)
        Click(Screens().AdConsentPanel->Get<AdConsentPanelScript>()->noButton);
}

void StartInfiniteRun(InfinityMode mode, InitialDifficulty difficulty) {
    OpenModeChoice();
    Click(Screens().chooseGameModePanelScript->InfiniteModeButton);
    const ChooseInfiniteGameModePanelScript& choice = *Screens().chooseInfiniteGameModePanelScript;
    Click(mode == InfinityMode::Zen ? choice.ZenModeButton : choice.StandartModeButton);
    // Indexed by InitialDifficulty, so the order has to match the enum.
    const Ref<Button> difficulties[] = {choice.NormalDifficultyButton, choice.HardDifficultyButton,
                                        choice.ExtremeDifficultyButton};
    Click(difficulties[static_cast<int>(difficulty)]);
    Click(Screens().PlayButton);
    PassTutorial();
}

void StartLevel(int level, InitialDifficulty difficulty) {
    constexpr float kSlowTime = 999;
    // Must come before the menus are opened. For Extreme, Normal and Hard each get 999; for Normal
    // the loop does nothing.
    for (int easier = 0; easier < static_cast<int>(difficulty); ++easier)
        TrackLevelCompletionUtility::SetBestLevelTime(0, level, static_cast<InitialDifficulty>(easier),
                                                      kSlowTime);
    OpenModeChoice();
    Click(Screens().chooseGameModePanelScript->TrackModeButton);
    // A level that is not in the list makes at() throw.
    Click(Screens().trackChaptersLevelsPanelScript->levelItemsList.at(level)->ButtonOf(difficulty));
    PassTutorial();
}

}  // namespace vantoro::Menus
