// The record's graphics options, and the debug switches that stand beside them.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/resources/Material.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "presentation/effects/ChromaticAberration.h"
#include "presentation/effects/DisableFrustrumCulling.h"
#include "presentation/effects/FastMobileBloom.h"
#include "presentation/effects/SmokeCameraScript.h"
#include "presentation/effects/SmokeImageEffect.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/hud/HUDVersion.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void GCtrl::SetDebugModeUI() {
    hudVersion->GetObject().SetActive(isDebug);
    statsOverlay->SetActive(isDebug);
}

// A larger uiScale gives a smaller reference square: 0 gives 920 + 600 = 1520, 0.5 gives 1220 and
// 1 gives 920. The clamp holds the side between those ends.
void GCtrl::SetUIScale() {
    const float side = 920 + (1 - Clamp01(global->uiScale)) * 600;
    canvasScaler->referenceResolution = {side, side};
}

void GCtrl::SetVSync() { Display::SetVerticalSync(global->vsync); }

void GCtrl::SetBloom() { cameraEffectsScript->fastMobileBloom->SetEnabled(global->bloom); }

void GCtrl::SetChromaticAberration() {
    cameraEffectsScript->chromaticAberration->SetEnabled(global->chromaticAberration);
}

void GCtrl::SetShadows() {
    const bool off = global->shadowQuality == ShadowQuality::Off,
               ultra = global->shadowQuality == ShadowQuality::Ultra;
    shadowLight->shadows = off ? LightShadows::None : LightShadows::Soft;
    // With shadows off, the biases and the resolution keep their last values; they are set anew
    // once a quality is chosen again.
    if (!off) {
        shadowLight->shadowNormalBias = 0.4f;
        shadowLight->shadowResolution = ultra ? ShadowResolution::VeryHigh : ShadowResolution::High;
        shadowLight->shadowBias = ultra ? 0.05f : 0.08f;
    }
    cameraEffectsScript->CheckAndEnableIfNeedDepthTexture();
}

// Off leaves the keyword and the emission rate as they were. The alpha is set at every quality,
// since it depends on the visual style instead.
void GCtrl::SetTireSmoke() {
    if (global->tireSmokeQuality != TireSmokeQuality::Off) {
        const bool high = global->tireSmokeQuality == TireSmokeQuality::High;
        TireSmokeMaterial->SetKeyword("SFTPART", high);
        // There may be no vehicle yet. SetUpVehicle ends with a call to SetTireSmoke, so one
        // spawned later gets its rate then.
        if (hoverCarControlCustom3)
            hoverCarControlCustom3->SmokeRateOverDistanceMultiplier =
                high ? TireSmokeRateOverDistanceHigh : TireSmokeRateOverDistanceNormal;
    }
    CameraEffectsScript& effects = *cameraEffectsScript;
    TireSmokeMaterial->SetFloat("AlphaMultiplier", effects.IsDefaultVisualStyle()
                                                       ? effects.TireSmokeAlphsMultiplierDefaultTheme
                                                       : effects.TireSmokeAlphsMultiplierContourTheme);
    effects.CheckAndEnableIfNeedDepthTexture();
}

// Bloom's state decides for both effects: with bloom on and aberration off, the first call turns
// both off and the next turns both on. The record is not written, so SetBloom and
// SetChromaticAberration bring back the saved choices.
void GCtrl::EnablePostProcessing() {
    const bool on = !cameraEffectsScript->fastMobileBloom->Enabled();
    cameraEffectsScript->fastMobileBloom->SetEnabled(on);
    cameraEffectsScript->chromaticAberration->SetEnabled(on);
}

void GCtrl::PrintLocalizationText() {
    // The clipboard logs its own failure.
    if (Platform::SetClipboard(L::PrintAllStringNames())) Log::Info("Copied lozalization keys to clipboard");
}

// Call this only once SetUpVehicle has spawned a vehicle.
void GCtrl::ChangeVehicleAutoacceleration() { hoverCarControlCustom3->ChangeAutoacceleration(); }

void GCtrl::SmokeDownsample() {
    smokeDownsample = !smokeDownsample;
    mainCameraTransform->Get<SmokeImageEffect>()->SetEnabled(smokeDownsample);
    smokeCameraTransform->Get<SmokeCameraScript>()->SetEnabled(smokeDownsample);
    // The script runs only on a live object, and the smoke camera's switch keeps that off until asked.
    smokeCameraTransform->SetActive(smokeDownsample || smoke);
}

void GCtrl::Smoke() {
    smoke = !smoke;
    mainCameraTransform->Get<SmokeImageEffect>()->SetEnabled(smoke);
    smokeCameraTransform->SetActive(smoke);
}

void GCtrl::ChangeCameraFrustum() {
    auto& culling = *mainCameraTransform->Get<DisableFrustrumCulling>();
    culling.SetEnabled(!culling.Enabled());
}

// Has the same effect as the listener that OnCreate adds to the slider, but reads the value from
// the slider itself.
void GCtrl::DifficultySliderValueChange() { difficulty = DifficultySlider->Value(); }

// The switch lasts until the next RestartGame, which sets the flag from the game mode and the
// infinity mode.
void GCtrl::ChangeIncreaseDifficultyOverTime() { IncreaseDifficultyOverTime = !IncreaseDifficultyOverTime; }

void GCtrl::ChangeSkyboxStarsShader() {
    starsOn = !starsOn;
    SkyboxMaterial->SetKeyword("_STARS_ON", starsOn);
}

// The first root decides for all of them, so roots in mixed states end up alike: with the first
// shown and the second hidden, one call hides both.
void GCtrl::ShowHideUI() {
    // Calling front() on an empty list is undefined, so this test has to come first.
    if (allUI.empty()) return;
    const bool show = !allUI.front()->ActiveSelf();
    for (const auto& root : allUI) root->SetActive(show);
}

}  // namespace vantoro
