/*
 * Gives callers static access to the first instance created; later ones do not replace it. Until
 * it exists, Show only logs, Hide does nothing and IsActive is false.
 */
#include "screens/hud/MessageText.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"

namespace vantoro {

void MessageText::OnCreate() {
    if (instance) return;
    instance = this;
    Hide();
}

void MessageText::Show(std::string_view message, bool lowerPosition) {
    if (!instance) return Log::Info("MessageText is not initialized");
    instance->text->SetText(message);
    instance->GetObject().SetActive(true);
    // Set on each call, so one lowered message does not lower the next.
    instance->GetObject().Get<UiRect>()->anchoredPosition.y = lowerPosition ? -120 : -40;
}

void MessageText::Hide() {
    if (instance) instance->GetObject().SetActive(false);
}

bool MessageText::IsActive() { return instance && instance->GetObject().ActiveSelf(); }

}  // namespace vantoro
