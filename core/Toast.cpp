/*
 * Shows messages through one shared component: the static calls set its text and timers, and each
 * update counts the time down and scales the alphas of text and background to match. When the time
 * runs out the text is emptied, which is how ShowAppend knows to begin afresh.
 */
#include "core/Toast.h"

#include "core/GCtrl.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace vantoro {

void Toast::OnCreate() {
    if (selfScript) return;
    selfScript = this;
    background = GetObject().GetInChildren<UiImage>();
    // The scene's alphas must be read before SetStrength(0) overwrites them, as all later
    // strengths are multiples of them.
    initialBckgAlpha = background->color.a;
    initialTextAlpha = text->color.a;
    SetStrength(0);
}

void Toast::Show(std::string_view message, float timeWithFullAlphaCustom, float timeForFadeCustom,
                 bool updateInRealTime) {
    if (!selfScript) return Log::Info("Toast is not initialized");
    Toast& toast = *selfScript;
    toast.hidden = false;
    toast.text->SetText(message);
    toast.GetObject().SetActive(true);
    toast.SetStrength(1);
    toast.timeForFade = timeForFadeCustom;
    // The time left includes the fade: by default 2 + 1 = 3 seconds, of which the last one fades.
    toast.timeLeft = timeWithFullAlphaCustom + timeForFadeCustom;
    toast.updateInRealTime = updateInRealTime;
}

void Toast::ShowAppend(std::string_view message, float timeWithFullAlphaCustom, bool updateInRealTime) {
    std::string lines(Message());
    if (!lines.empty()) lines += '\n';
    Show(lines.append(message), timeWithFullAlphaCustom, timeForFadeDefault, updateInRealTime);
}

void Toast::ShowAppendInDebug(std::string_view message, float timeWithFullAlphaCustom,
                              bool updateInRealTime) {
    if (GCtrl::instance && GCtrl::instance->isDebug)
        ShowAppend(message, timeWithFullAlphaCustom, updateInRealTime);
}

void Toast::Hide(bool abilityToUnhide) {
    if (!selfScript || selfScript->timeLeft <= 0) return;
    // While hidden is set, Step returns early, so a parked message keeps its remaining time.
    selfScript->hidden = abilityToUnhide;
    if (!abilityToUnhide) selfScript->timeLeft = 0;
    selfScript->SetStrength(0);
}

void Toast::Unhide() {
    if (!selfScript || !selfScript->hidden) return;
    selfScript->hidden = false;
    // A step of no time brings back the right alpha, even halfway through a fade, without using
    // any of the time left.
    selfScript->Step(0);
}

void Toast::StartRealTimeUpdate() {
    if (selfScript) selfScript->updateInRealTime = true;
}

std::string_view Toast::Message() { return selfScript ? selfScript->text->Text() : std::string_view(); }

void Toast::OnUpdate(float deltaTime) { Step(updateInRealTime ? Time::RealDelta() : deltaTime); }

void Toast::Step(float elapsed) {
    if (hidden) return;
    timeLeft -= elapsed;
    // With a fade of 1 s and 0.25 s left, the strength is 0.25. A fade of zero never divides,
    // since any time still left is then not below it.
    SetStrength(timeLeft <= 0 ? 0 : timeLeft < timeForFade ? timeLeft / timeForFade : 1);
    if (timeLeft <= 0) text->SetText("");
}

void Toast::SetStrength(float strength) {
    background->color.a = strength * initialBckgAlpha;
    text->color.a = strength * initialTextAlpha;
}

}  // namespace vantoro
