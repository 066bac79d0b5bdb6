/*
 * Steps through the colour themes by key or button and shows the result on labels. Keys are
 * polled, while the buttons reach the same stepping code through click handlers. A step picks the
 * next index, and the Transition routine then blends towards it frame by frame. During a blend
 * currentThemeIndex is the theme being left and transitionThemeIndex the one being reached.
 */
#include "core/GCtrl.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "presentation/themes/ThemeManager.h"

namespace vantoro {

void ThemeManager::ReadDevelopmentKeys() {
    if (Input::Pressed(Key::T)) AutoThemeRotator = !AutoThemeRotator;
    if (Input::Pressed(Key::N)) TraverseThemeContinuously(1);
    if (Input::Pressed(Key::P)) TraverseThemeContinuously(-1);
    // Waits for the flag to clear, so the rotation itself does not cut a blend short.
    if (AutoThemeRotator && !continuousTransitionInProgress) TraverseThemeContinuously(1);
}

void ThemeManager::TraverseThemeContinuously(int step) {
    // A step taken during a blend first lands on that blend's target, so two quick steps from
    // theme 2 lead to 4, not to 3 again.
    if (continuousTransitionInProgress) {
        transition.Stop();
        SetTheme(transitionThemeIndex);
    }
    const int count = static_cast<int>(colorThemesR.size());
    // The second modulo is for negative steps: with 5 themes, 0 and -1 give -1, then 4.
    transitionThemeIndex = ((currentThemeIndex + step) % count + count) % count;
    continuousTransitionTime = 0;
    continuousTransitionInProgress = true;
    transition = StartRoutine(Transition());
}

Routine ThemeManager::Transition() {
    while (continuousTransitionTime < ThemeContinuousTransitionTime) {
        continuousTransitionTime += Time::Delta();
        SetThemeLerp(currentThemeIndex, transitionThemeIndex,
                     continuousTransitionTime / ThemeContinuousTransitionTime);
        co_await NextFrame();
    }
    continuousTransitionInProgress = false;
    // The last ratio in the loop can pass 1, as 3.02 / 3 does, so the target is applied whole to
    // end exactly on it.
    SetTheme(transitionThemeIndex);
}

void ThemeManager::WireButtons() {
    const auto wire = [this](const Ref<Button>& button, void (ThemeManager::*handler)()) {
        // The handler is captured by value, because clicks come after wire has gone out of scope.
        if (button) button->onClick.Add(*this, [this, handler] { (this->*handler)(); });
    };
    wire(ChangeThemeButton, &ThemeManager::ChangeThemeButtonTouched);
    wire(UpdateReflectionProbeButton, &ThemeManager::UpdateReflectionProbeButtonTouched);
    wire(ReflectionProbeResolutionButton, &ThemeManager::RenderProbeResolutionButtonTouched);
    SetButtonLabels();
}

void ThemeManager::ChangeThemeButtonTouched() {
    TraverseThemeContinuously(1);
    // Comes after the step, since the label names transitionThemeIndex, which the step has just
    // changed.
    SetButtonLabels();
}

void ThemeManager::UpdateReflectionProbeButtonTouched() {
    UpdateRenderProbeWhileChangingTheme = !UpdateRenderProbeWhileChangingTheme;
    SetButtonLabels();
}

void ThemeManager::RenderProbeResolutionButtonTouched() {
    int& resolution = GCtrl::instance->reflectionProbe->resolution;
    // Doubles the size up to 2048, then wraps round to 16.
    resolution = resolution < 2048 ? resolution * 2 : 16;
    SetButtonLabels();
}

void ThemeManager::SetButtonLabels() {
    if (ChangeThemeButton)
        ChangeThemeButton->label->SetText("Theme: " + std::to_string(transitionThemeIndex) + "-" +
                                          colorThemesR.at(transitionThemeIndex).NameId);
    if (UpdateReflectionProbeButton)
        UpdateReflectionProbeButton->label->SetText(
            UpdateRenderProbeWhileChangingTheme ? "Update Render Probe ON" : "Update Render Probe OFF");
    if (ReflectionProbeResolutionButton)
        ReflectionProbeResolutionButton->label->SetText(
            "Reflection Probe Resolution " + std::to_string(GCtrl::instance->reflectionProbe->resolution));
}

void ThemeManager::SetThemeNameText() {
    if (themeText) themeText->SetText(colorThemesR.at(currentThemeIndex).NameId);
}

}  // namespace vantoro
