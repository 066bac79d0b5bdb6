/*
 * Carries the graphics choices from buttons and slider into the record, and from there to the
 * renderer, canvas, display and camera effects. A change is recorded first, then applied, then
 * shown again from the record. Refresh only shows what is recorded and applies nothing. The static
 * setters use no member of the row, so they can be called without one.
 */
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Canvas.h"
#include "presentation/music/MusicManager.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/settings/ResolutionOrientationScript.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {
namespace {

// Shared by the buttons and the slider: one touch moves 5 percent, and slider position 15 means 75
// percent.
constexpr int kResolutionStep = 5;  // Percent.
// Goes with the limit of power 3 in ChangeAntialiasingStep, as 2 to the power 3 is 8; change both
// together.
constexpr int kMostSamples = 8;

void ApplyAntialiasing(int samples) {
    Rendering::SetAntialiasing(samples);
    Log::Info("Set Antialiasing to: {}", samples);
}

}  // namespace

void GraphicsSettingsPanelScript::SetAntialiasing(int value) {
    // A wrong value ends here with a toast, before the record is touched.
    if (value != 0 && value != 2 && value != 4 && value != kMostSamples)
        return Toast::ShowAppend("Wrong antialiasing value: " + std::to_string(value), 3);
    // Stored before the style is looked at. Asking for 4 under another style gives the renderer 0;
    // a later call with the recorded 4 under the default style applies it.
    Record().antialiasing = value;
    if (!GCtrl::instance->cameraEffectsScript->IsDefaultVisualStyle()) {
        if (Rendering::Antialiasing() != 0) ApplyAntialiasing(0);
    } else if (Rendering::Antialiasing() == value) {
        Log::Info("Antialiasing is already: {}", value);
    } else {
        ApplyAntialiasing(value);
    }
}

void GraphicsSettingsPanelScript::SetUIPostProcessing() {
    GCtrl::instance->UICanvas->mode =
        Record().uiPostProcessing ? CanvasMode::ThroughCamera : CanvasMode::Overlay;
}

void GraphicsSettingsPanelScript::SetFullscreen() {
    // Off a PC the record still takes the choice, but the display is left alone.
    if (GCtrl::instance->ispc) Display::SetFullScreen(Record().pcFullscreen);
}

void GraphicsSettingsPanelScript::Init() {
    const SettingsPanelScript& settings = Settings();
    Bind(settings.ResolutionDecreaseButton, [this] { DecreaseResolutionStep(); });
    Bind(settings.ResolutionIncreaseButton, [this] { IncreaseResolutionStep(); });
    Bind(settings.AntialiasingDecreaseButton, [this] { ChangeAntialiasingStep(false); });
    Bind(settings.AntialiasingIncreaseButton, [this] { ChangeAntialiasingStep(true); });
    Bind(settings.BloomButton, [this] { BloomButtonTouched(); });
    Bind(settings.ChromaticAberrationButton, [this] { ChromaticAberrationButtonTouched(); });
    Bind(settings.UIPostProcessingButton, [this] { UIPostProcessingButtonTouched(); });
    Bind(settings.FullscreenButton, [this] { FullscreenButtonTouched(); });
    settings.ResolutionSlider->onValueChanged.Add(*this, [this](float v) { setResolution(v); });
}

void GraphicsSettingsPanelScript::Refresh() {
    ShowResolution();
    ShowAntialiasing();
    ShowCheckboxes();
}

void GraphicsSettingsPanelScript::SetStrings() {
    const SettingsPanelScript& settings = Settings();
    // Needed here as well as in Refresh, because the word for off changes with the language.
    ShowAntialiasing();
    SetUpper(settings.GraphicsText, L::graphics);
    SetUpper(settings.BloomButton, L::bloom);
    SetUpper(settings.ChromaticAberrationButton, L::chromaticAberration);
    SetUpper(settings.UIPostProcessingButton, L::uiPostProcessing);
    SetUpper(settings.FullscreenButton, L::fullscreen);
}

void GraphicsSettingsPanelScript::DecreaseResolutionStep() {
    MusicManager::PlayClick();
    ChangeResolution(Record().resolution - kResolutionStep);
}

void GraphicsSettingsPanelScript::IncreaseResolutionStep() {
    MusicManager::PlayClick();
    ChangeResolution(Record().resolution + kResolutionStep);
}

void GraphicsSettingsPanelScript::setResolution(float v) {
    // Rounded rather than cut off, so a slider value of 14.9999 still gives 75 and not 74.
    ChangeResolution(RoundToInt(v * kResolutionStep));
}

void GraphicsSettingsPanelScript::ChangeResolution(int percent) {
    // The exchange stores the clamped value and hands back the old one, which SetResolution is
    // given. At the default minimum of 50 a step down stores 50 again, so old and new are equal.
    const int old = std::exchange(Record().resolution, Clamp(percent, MinResolution, MaxResolution));
    ResolutionOrientationScript::SetResolution(old, true);
    ShowResolution();
}

void GraphicsSettingsPanelScript::ShowResolution() {
    // The whole-number division rounds down: a recorded 77 puts the slider at 15 while the text
    // says 77%. Setting it silently keeps that 75 from being written back to the record.
    Settings().ResolutionSlider->SetValueSilently(static_cast<float>(Record().resolution / kResolutionStep));
    Settings().ResolutionSliderText->SetText(std::to_string(Record().resolution) + "%");
    SetResolutionValueText();
}

void GraphicsSettingsPanelScript::SetResolutionValueText() {
    resolutionValueText->SetText(fmt::format("{}x{}", Display::Width(), Display::Height()));
}

// Steps through powers of two, where 0 stands for off and 1 to 3 for 2, 4 and 8 samples. From 4
// the power is 2, so a step up gives 3 and 8 samples. The ends do not wrap: a step up from 8 stays
// at 8.
void GraphicsSettingsPanelScript::ChangeAntialiasingStep(bool increase) {
    MusicManager::PlayClick();
    const int level = Record().antialiasing;
    if (level <= 0 && !increase) return;
    // The logarithm of 0 is minus infinity, so off gets its power without it.
    const int power = level <= 0 ? 0 : RoundToInt(std::log2(static_cast<float>(level)));
    const int next = Clamp(power + (increase ? 1 : -1), 0, 3);
    // Power 0 would give 1 sample, which SetAntialiasing rejects, so it is passed as 0. A step
    // down from 2 therefore switches antialiasing off.
    SetAntialiasing(next == 0 ? 0 : TwoPowX(next));
    ShowAntialiasing();
}

void GraphicsSettingsPanelScript::ShowAntialiasing() {
    const int level = Record().antialiasing;
    SetUpper(Settings().AntialiasingValueText, level <= 0 ? L::off : std::to_string(level) + "X");
}

void GraphicsSettingsPanelScript::BloomButtonTouched() {
    Record().bloom = !Record().bloom;
    GCtrl::instance->SetBloom();
    MusicManager::PlayClick();
    ShowCheckboxes();
}

void GraphicsSettingsPanelScript::ChromaticAberrationButtonTouched() {
    Record().chromaticAberration = !Record().chromaticAberration;
    GCtrl::instance->SetChromaticAberration();
    MusicManager::PlayClick();
    ShowCheckboxes();
}

void GraphicsSettingsPanelScript::UIPostProcessingButtonTouched() {
    Record().uiPostProcessing = !Record().uiPostProcessing;
    SetUIPostProcessing();
    ShowCheckboxes();
}

void GraphicsSettingsPanelScript::FullscreenButtonTouched() {
    Record().pcFullscreen = !Record().pcFullscreen;
    SetFullscreen();
    ShowCheckboxes();
}

// Rewrites all four marks from the record, so one call serves whichever checkbox was touched.
void GraphicsSettingsPanelScript::ShowCheckboxes() {
    const SettingsPanelScript& settings = Settings();
    settings.BloomButton->chosen = Record().bloom;
    settings.ChromaticAberrationButton->chosen = Record().chromaticAberration;
    settings.UIPostProcessingButton->chosen = Record().uiPostProcessing;
    settings.FullscreenButton->chosen = Record().pcFullscreen;
}

}  // namespace vantoro
