/*
 * Launches the game and clicks through its menus to the play screen. If the plan needs a saved
 * record, a first launch without video writes it, and a second launch on the same data folder
 * starts from it. StartRun then checks that the saved choices took effect, chooses the mode and
 * difficulty, and passes a tutorial if one shows. Screens are checked on the way, so that a wrong
 * turn throws instead of clicking on blindly.
 */
#include "tests/drive/run/Player.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/base/Log.h"
#include "engine/ui/controls/Button.h"
#include "scenes/MainScene.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/ChooseGameModePanelScript.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"
#include "screens/menus/TrackChaptersLevelsPanelScript.h"
#include "screens/menus/TrackLevelItemScript.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"
#include "track/LevelController.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

ScreenCtrl& Screens() { return *ScreenCtrl::instance; }

// The buttons must come in the order of the enum, whose value is the index. A value past the third
// throws.
Button& ByDifficulty(InitialDifficulty difficulty, std::array<Ref<Button>, 3> buttons) {
    return *buttons.at(static_cast<int>(difficulty));
}

}  // namespace

Player::Player(const DrivePlan& plan) : plan(plan) {
    // For a phone with no other choice, the consent flag is all that WriteRecord changes.
    if (plan.vehicle || plan.style || plan.mode == GameMode::Track || plan.engine.phone) {
        Launch(Video::None);
        WriteRecord();
    }
    Launch(plan.render || !plan.shotsFolder.empty() ? Video::Offscreen : Video::None);
}

void Player::Launch(Video video) {
    EngineOptions options = plan.engine;
    options.video = video;
    options.seed = plan.seed;
    options.dataFolder = dataFolder.Path();
    // The old engine has to go first: assigning alone would build the new one while the old one
    // still stood.
    engine.reset();
    engine = std::make_unique<Engine>(options);
    engine->drawing = false;
    RegisterMainScene({.phone = options.phone});
    Scenes::Load(kMainSceneName);
    Wait(0.5f);
}

/// What an earlier visit would have left: the choices, and slow times that open the level's harder forms.
void Player::WriteRecord() {
    const GCtrl& game = *GCtrl::instance;
    Global& record = *game.global;
    record.consentPersonalizedAdsShown = true;
    record.visualStyleIndex = plan.style.value_or(record.visualStyleIndex);
    if (plan.vehicle) {
        record.Owned(*plan.vehicle) = true;
        // The record keeps a position in the vehicle array, not the model itself, so the model is
        // looked up.
        record.vehicleIndexChosen = game.vehicleManager->GetVehicleModelIndexInArray(*plan.vehicle);
    }
    if (plan.mode == GameMode::Track) {
        const auto& levels =
            game.levelController->GetLevelRoomSOCOllectionForChapter(0).levelRoomSOListWeighted;
        if (plan.level > std::ssize(levels))
            throw std::invalid_argument(fmt::format("There are only {} levels", levels.size()));
        // Each easier form gets a time: the third difficulty writes entries 0 and 1, the first
        // writes none.
        for (int easier = 0; easier < static_cast<int>(plan.difficulty); ++easier)
            record.trackBestTimeLevels[{levels.at(plan.level - 1).guid, easier}] = 599;
    }
    Global::Save(game.global);
}

void Player::StartRun() {
    const GCtrl& game = *GCtrl::instance;
    // Compared after the second launch, so a style that did not survive the saving and loading is
    // reported here, before any click.
    if (plan.style && game.global->visualStyleIndex != *plan.style)
        throw std::invalid_argument(fmt::format("There is no style {}", *plan.style));
    if (plan.vehicle && game.CurrentVehicleModel != *plan.vehicle)
        throw std::runtime_error("The game did not start with the saved vehicle");

    Click(*Screens().PlayButtonMainMenu);
    Expect(ScreenType::ChooseGameModeScreen);
    if (plan.mode == GameMode::Track)
        ChooseLevel();
    else
        ChooseInfiniteRun();

    // The tutorial does not always come up. When it does, one click in the lower left quarter of
    // the window follows, after half a second.
    if (Screens().CurrentScreen() == ScreenType::TutorialScreen) {
        Wait(0.5f);
        PlayerInput::Click({plan.engine.width / 4.f, plan.engine.height / 4.f});
        Wait(0.05f);
    }
    Expect(ScreenType::PlayScreen);
    // Drawing has been off since the launch, so none of the menus were drawn.
    engine->drawing = plan.render || !plan.shotsFolder.empty();
}

void Player::ChooseInfiniteRun() {
    Click(*Screens().chooseGameModePanelScript->InfiniteModeButton);
    const auto& panel = *Screens().chooseInfiniteGameModePanelScript;
    // A room trial replaces the track of a zen run, so it takes that mode whatever the plan's
    // infinityMode says.
    Click(plan.room || plan.infinityMode == InfinityMode::Zen ? *panel.ZenModeButton
                                                              : *panel.StandartModeButton);
    Click(ByDifficulty(plan.difficulty, {panel.NormalDifficultyButton, panel.HardDifficultyButton,
                                         panel.ExtremeDifficultyButton}));
    Click(*Screens().PlayButton);
}

void Player::ChooseLevel() {
    Click(*Screens().chooseGameModePanelScript->TrackModeButton);
    const auto& row = *Screens().trackChaptersLevelsPanelScript->levelItemsList.at(plan.level - 1);
    // This press already starts the level. Unlike the endless run, no press of PlayButton follows.
    Click(ByDifficulty(plan.difficulty, {row.NormalButton, row.HardButton, row.ExtremeButton}));
}

void Player::Click(Button& button) {
    Wait(0.3f);  // For its panel to come in.
    PlayerInput::Click(PointOn(button));
    Wait(0.05f);
}

/// In frames of one length whatever the plan's rate, so that every rate starts from the same state.
void Player::Wait(float seconds) {
    // 0.3 seconds make 18 frames and 0.05 make 3, enough for a click to be taken in before the
    // next step.
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) engine->Frame(1.0 / 60);
}

void Player::Expect(ScreenType screen) {
    if (Screens().CurrentScreen() != screen)
        throw std::runtime_error("The menus led to " + NameOf(Screens().CurrentScreen()) + " instead of " +
                                 NameOf(screen));
}

}  // namespace vantoro
