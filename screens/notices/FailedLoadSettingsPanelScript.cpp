/*
 * Offers two ways on after settings fail to load and hands either press to GCtrl. Handlers, texts
 * and focus are all set on the first frame.
 */
#include "screens/notices/FailedLoadSettingsPanelScript.h"

#include "core/GCtrl.h"
#include "core/text/L.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {

void FailedLoadSettingsPanelScript::OnFirstFrame() {
    TryLoadAgainButton->onClick.Add([] { GCtrl::instance->TryLoadSettingsAgainButtonTouched(); });
    CreateNewSettingsButton->onClick.Add([] { GCtrl::instance->CreateNewSettingsButtonTouched(); });
    setStrings();
    // Focus starts on the retry, so confirming at once does not create new settings.
    ScreenCtrl::instance->SelectButtonLater(TryLoadAgainButton);
}

void FailedLoadSettingsPanelScript::setStrings() {
    SetUpper(FailedLoadText, L::failedLoadSettings);
    SetUpper(TryLoadAgainButton->label, L::tryAgain);
    SetUpper(CreateNewSettingsButton->label, L::createNewSettingsStr);
}

}  // namespace vantoro
