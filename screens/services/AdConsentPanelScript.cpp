/*
 * Asks the player whether ads may be personalised and sends either click down the same path: the
 * answer goes into the global record, the record is saved, the answer is logged and the main menu
 * opens. Handlers and texts are set up on the first frame, and nothing is stored until one of the
 * two buttons is clicked.
 */
#include "screens/services/AdConsentPanelScript.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/ScreenCtrl.h"
#include "services/analytics/Analytics.h"

namespace vantoro {

void AdConsentPanelScript::OnFirstFrame() {
    yesButton->onClick.Add(*this, [this] { ConsentConfirmForPersonalizedAds(true); });
    noButton->onClick.Add(*this, [this] { ConsentConfirmForPersonalizedAds(false); });
    SetStrings();
    // A stray press of Enter must not give consent.
    ScreenCtrl::instance->SelectButtonLater(noButton);
}

void AdConsentPanelScript::SetStrings() {
    yesButton->label->SetText(Text::Upper(L::yes));
    noButton->label->SetText(Text::Upper(L::no));
    text1->SetText(L::canWeUseYourData);
    text2->SetText(L::thisAppMayServeAdsDescr + "\n" + L::youMayOptForNonPersAds + "\n<b><color=#FDC0C0>" +
                   L::byPressingYesConfirmAds + "</color></b>\n" + L::youCanWithdrawConsentAnyTime + "\n");
}

void AdConsentPanelScript::ConsentConfirmForPersonalizedAds(bool confirm) {
    GCtrl::instance->global->consentPersonalizedAds = confirm;
    Global::Save(GCtrl::instance->global);
    // The answer is part of the event's name, which ends in True or False, rather than a separate
    // value.
    Analytics::gaLogEvent(std::string("ConsentConfirmForPersonalizedAds ") + (confirm ? "True" : "False"));
    ScreenCtrl::instance->SetCurrentScreen(ScreenType::MainMenuScreen);
}

}  // namespace vantoro
