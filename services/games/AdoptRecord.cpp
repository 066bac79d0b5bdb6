/*
 * Puts a loaded record in place of the live one while the game is running. AdoptRecord resets the
 * record's invalid values, swaps it in, and then brings the options, texts, vehicle paint, picture
 * and settings rows into line with it. The swap has to come before those steps, since ApplyPaint
 * and ApplyPicture read the new values through game.global. The old record is kept until the end,
 * to tell which options have changed.
 */
#include "services/games/AdoptRecord.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/ScreenCtrl.h"
#include "screens/settings/ResolutionOrientationScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

/// The result screens count, since a revive can carry the run on from them.
bool DuringRun(const ScreenCtrl& screens) {
    using enum ScreenType;
    const ScreenType screen = screens.CurrentScreen();
    // Settings can be opened from a paused run or from elsewhere, and only the screen before them
    // tells which.
    if (screen == SettingsScreen) return screens.PrevScreen() == PlayPausedScreen;
    return screen == PlayScreen || screen == PlayPausedScreen || screen == InfiniteDefeatScreen ||
           screen == TrackSuccessFailScreen;
}

void ApplyChangedOptions(GCtrl& game, const Global& before, const Global& now) {
    if (now.pausePosition != before.pausePosition) game.settingsPanelScript->SetBackButton();
    if (now.antialiasing != before.antialiasing)
        GraphicsSettingsPanelScript::SetAntialiasing(now.antialiasing);
    if (now.vsync != before.vsync) game.SetVSync();
    if (now.bloom != before.bloom) game.SetBloom();
    if (now.chromaticAberration != before.chromaticAberration) game.SetChromaticAberration();
    if (now.language != before.language) {
        // The language is loaded before the panel sets its strings, so that they are set in the
        // new one.
        L::init(now.language);
        game.settingsPanelScript->SetStrings();
    }
    if (now.screenOrientation != before.screenOrientation)
        ResolutionOrientationScript::SetScreenOrientation();
}

void ApplyPaint(GCtrl& game) {
    // The record's vehicle infos go to the manager first, so that the repaint does not use those
    // it held before.
    game.global->SetVehicleManagerInfoArrayFromSaveVehicleInfoArray();
    VehicleManager& vehicles = *game.vehicleManager;
    vehicles.ReapplyCurrentVehicleColors(vehicles.GetVehicleModelIndexInArray(game.CurrentVehicleModel));
}

void ApplyPicture(GCtrl& game, int resolutionBefore) {
    // The old resolution has to be handed in, as game.global already holds the new record.
    ResolutionOrientationScript::SetResolutionWithTwoFrameDelay(resolutionBefore, true);
    GraphicsSettingsPanelScript::SetAntialiasing(game.global->antialiasing);
    GraphicsSettingsPanelScript::SetUIPostProcessing();
    game.cameraEffectsScript->CheckArtStyle();
    // Their sliders are about to show the new values.
    game.cameraRigController->SetZoomValueNormalizedAndModifyWithCurve(game.global->cameraZoom);
    game.SetUIScale();
}

}  // namespace

void AdoptRecord(const std::shared_ptr<Global>& record) {
    GCtrl& game = *GCtrl::instance;
    // Done before the swap, so that no invalid value goes live.
    record->ResetInvalidValues(game.cameraEffectsScript->VisualStyleCount());
    const std::shared_ptr<Global> before = std::exchange(game.global, record);
    // A run's time and reward are filed under the difficulty that it was started with.
    if (DuringRun(*game.screenCtrl)) record->infiniteInitialDifficulty = before->infiniteInitialDifficulty;

    ApplyChangedOptions(game, *before, *record);
    ApplyPaint(game);
    ApplyPicture(game, before->resolution);
    game.settingsPanelScript->RefreshRows();
}

}  // namespace vantoro
