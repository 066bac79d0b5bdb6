/*
 * Brings the controller up in stages and recovers when the saved record can't be read. OnCreate
 * runs StartUp on the first instance, which wires the input, loads the record and the texts, and
 * opens a screen. OnFirstFrame prepares what a run needs: the start pose, the shader ids, the
 * inverse difficulty curve, the pools and the track. The saved settings are applied by
 * doWhenSettingsFinallyLoaded, at once if the record loaded, otherwise after the player retries or
 * accepts a new record.
 */
#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/run/CurveExtension.h"
#include "core/text/L.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Rendering.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Canvas.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/music/MusicManager.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/DiamondsPanelScript.h"
#include "screens/hud/DistancePanelScript.h"
#include "screens/hud/SpeedPanelScript.h"
#include "screens/settings/ResolutionOrientationScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"
#include "screens/workshop/WorkshopPanelScript.h"
#include "services/ads/GMA.h"
#include "services/analytics/Analytics.h"
#include "services/games/Achievements.h"
#include "track/LevelController.h"
#include "track/pools/TrackTileObjectPoolManager.h"
#include "vehicle/VehicleControls.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {

void GCtrl::OnCreate() {
    if (!instance)
        StartUp();
    else
        GetObject().Destroy();
    GetObject().KeepAcrossScenes();
    Engine::Current().targetFrameRate = 60;
    DifficultySlider->onValueChanged.Add(*this, [this](float value) { difficulty = value; });
}

void GCtrl::StartUp() {
    InitGamePadControls();
    instance = this;
    PrevTimeChecked = Time::Game();
    SetDebugModeUI();
    cameraRigController->Init();
    settingsPanelScript->Init();
    vehicleManager->Init();
    // The record comes before the texts, since LoadTexts reads the language from it.
    LoadRecord();
    L::initStaticStrings();
    LoadTexts();
    distancePanelScript->Init();
    gma = GetObject().Get<GMA>();
    screenCtrl->Init(ScreenType::MainMenuScreen);
    UICanvas->planeDistance = 0.3f;
    if (globalLoaded)
        doWhenSettingsFinallyLoaded();
    else
        screenCtrl->SetCurrentScreen(ScreenType::FailedToLoadSettingsScreen);
}

void GCtrl::InitGamePadControls() {
    vehicleControls = std::make_unique<VehicleControls>();
    vehicleControls->Enable();
    auto& gameplay = vehicleControls->Gameplay();
    for (auto [action, held] :
         {std::pair{&gameplay.LeftTurn(), &GamePadLeftTurn}, {&gameplay.RightTurn(), &GamePadRightTurn}}) {
        // Each handler copies the pointer to its flag, which is a member of this controller, so it
        // stays good after the loop ends.
        action->performed.Add([held](const Action&) { *held = true; });
        action->cancelled.Add([held](const Action&) { *held = false; });
    }
    gameplay.Turn().performed.Add([this](const Action& turn) { GamePadTurnStick = turn.Value().x; });
    // Without this, the last stick value would stay in GamePadTurnStick after the stick is let go.
    gameplay.Turn().cancelled.Add([this](const Action&) { GamePadTurnStick = 0; });
}

// Leaves a record in place either way: a failed load gives a default one in the system language,
// with globalLoaded false so that StartUp shows the failure screen instead of applying it. It is
// not saved here; CreateNewSettingsButtonTouched does that.
void GCtrl::LoadRecord() {
    systemLanguage = LanguageOfLocale(Platform::Locale());
    globalLoaded = false;
    global = Global::Load(false);
    globalLoaded = global != nullptr;
    if (globalLoaded) return;
    Log::Info("Couldnt load settings");
    global = std::make_shared<Global>(systemLanguage);
}

void GCtrl::LoadTexts() {
    if (L::init(global->language)) return;
    Log::Info("Couldnt load localization");
    Toast::Show("Couldnt load localization", 20);
}

void GCtrl::doWhenSettingsFinallyLoaded() {
    gma->Init();
    settingsPanelScript->SetBackButton();
    SetVSync();
    cameraRigController->SetZoomValueNormalizedAndModifyWithCurve(global->cameraZoom);
    if (Rendering::Antialiasing() != global->antialiasing)
        GraphicsSettingsPanelScript::SetAntialiasing(global->antialiasing);
    SetUIScale();
    GraphicsSettingsPanelScript::SetUIPostProcessing();
    musicManager->Init();
    SetBloom();
    SetChromaticAberration();
    ApplyScreenOptions();
    GraphicsSettingsPanelScript::SetUIPostProcessing();
    cameraEffectsScript->CheckArtStyle();
    if (!global->consentPersonalizedAdsShown && !ispc)
        screenCtrl->SetCurrentScreen(ScreenType::ConsentPersonalizedAdsScreen);
    screenCtrl->workshopPanelScript->SetCurrentVehicleIndex(global->vehicleIndexChosen);
    SetShadows();
    SetTireSmoke();
    Analytics::gaLogEvent("Startup");
    Achievements::CheckAchievements();
}

// A desktop returns before the orientation and resolution steps. On a phone, Auto and a resolution
// of 100 cause no call.
void GCtrl::ApplyScreenOptions() {
    if (ispc) {
        StartRoutine(CallActionAfterDelayNumberOfFrames(7, GraphicsSettingsPanelScript::SetFullscreen));
        return;
    }
    if (global->screenOrientation != Orientation::Auto)
        StartRoutine(
            CallActionAfterDelayNumberOfFrames(6, ResolutionOrientationScript::SetScreenOrientation));
    if (global->resolution != 100)
        ResolutionOrientationScript::SetResolutionWhenResolutionShowsNotZero(100, false);
}

void GCtrl::OnFirstFrame() {
    // A duplicate controller stops here, so it sets up no pools, track or analytics.
    if (instance != this) return SetEnabled(false);
    VehicleInitialPos = vehicleLastPos = InitialVehiclePositionTransform->transform.Position();
    VehicleInitialRotation = InitialVehiclePositionTransform->transform.Rotation();
    ResolveShaderProperties();
    // RaiseDifficulty looks the difficulty up in this inverse, so it must be filled before the
    // first call. The tangents come second because they belong to the filled curve.
    CurveExtension::FillNormalizedInverseCurve(TimeDifficultyCurveInverse, TimeDifficultyCurve, 300);
    CurveExtension::UpdateAllLinearTangents(TimeDifficultyCurveInverse);
    // The number of points times the minimal delay bounds how far back a revive can reach: 20
    // points at 0.1 s cover about 2 s. RestartGameOnLastGoodPosition clamps a longer reach to what
    // is held.
    vehicleLastPosRoundArray = RoundaboutArray<PosRotVelocity>(NumberOfPointsToRememberVehiclePosition);
    trackTileObjectPoolManager->Init();
    StartRoutine(CallActionAfterDelayNumberOfFrames(4, [this] { levelController->Init(); }));
    speedPanelScript->Init();
    diamondPanelScript->Init();
    Analytics::CallInitAnalytics();
}

void GCtrl::TryLoadSettingsAgainButtonTouched() {
    Toast::Hide(false);  // What the last attempt said no longer holds.
    // Loaded into a local, so that a failed retry leaves the default record in place.
    auto loaded = Global::Load(false);
    if (!loaded) return Toast::Show(L::failedLoadSettings);
    global = std::move(loaded);
    globalLoaded = true;
    // The texts so far are in the default record's language. The screens take the new ones as they open.
    LoadTexts();
    settingsPanelScript->SetStrings();
    CloseFailedLoadSettingsPanel();
}

void GCtrl::CreateNewSettingsButtonTouched() {
    globalLoaded = true;
    CloseFailedLoadSettingsPanel();
    Global::Save(global);
}

void GCtrl::CloseFailedLoadSettingsPanel() {
    // The menu is set before the settings are applied, because doWhenSettingsFinallyLoaded may
    // replace it with the consent screen. In the other order the menu would replace that screen.
    screenCtrl->SetCurrentScreen(ScreenType::MainMenuScreen);
    // Once the panel is gone the call ends here, so a second touch does not apply the settings
    // twice.
    if (!failedLoadSettingsPanel) return;
    failedLoadSettingsPanel->Destroy();
    failedLoadSettingsPanel = nullptr;
    doWhenSettingsFinallyLoaded();
}

}  // namespace vantoro
