/*
 * Shows the credits and opens links through Platform, logging link and copy presses to analytics.
 * The texts and the visibility of the rate and privacy buttons are set once, on the first frame,
 * while focus is requested at each enabling. OpenURL takes either a known key, which it turns into
 * an address, or the address itself.
 */
#include "screens/notices/AboutPanelScript.h"

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/text/L.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "services/analytics/Analytics.h"

namespace vantoro {
namespace {

void Report(const std::string& action) { Analytics::gaLogEvent("AboutPanel", action, 1); }

}  // namespace

void AboutPanelScript::OnEnable() { ScreenCtrl::instance->SelectButtonLater(quelmarButton); }

void AboutPanelScript::OnFirstFrame() {
    setStrings();
    SetShown(!GCtrl::instance->ispc, rateButton, PrivacyPolicyButton);
}

void AboutPanelScript::setStrings() {
    SetUpper(rateButton->label, L::rate);
    SetUpper(createdByText, L::createdBy);
    SetUpper(withHelpOfText, L::withHelpOf);
    SetUpper(PrivacyPolicyButton->label, L::privacyPolicy);
    SetUpper(musicAudioText, L::music + "/" + L::sound);
    SetUpper(CopyToClipboardButton->label, L::copyAudioToClipboard);
    quelmarText->SetText(quelmarTextString);
    artistText->SetText(artistTextString);
    quelmarButton->label->SetText(quelmarButtonString);
    artistButton->label->SetText(artistButtonString);
    MonetizeVideoText->SetText(L::canIMonetizaVideos);
}

void AboutPanelScript::RateButtonTouched() {
    if (!GCtrl::instance->IsAmazonBuild) Platform::OpenLink(storePage);
}

void AboutPanelScript::OpenURL(const std::string& buttonStr) const {
    // Logged before the branches, so a press is reported whichever one it takes. The privacy
    // policy branch adds a second event, because OpenPrivacyPolicyLink logs its own.
    Report("OpenURL" + buttonStr);
    // A string that equals none of the keys is opened as it stands, so it has to be a whole
    // address.
    if (buttonStr == "quelmar")
        Platform::OpenLink("https://" + quelmarButtonString);
    else if (buttonStr == artistKey)
        Platform::OpenLink("https://" + artistButtonString);
    else if (buttonStr == "privacyPolicy")
        OpenPrivacyPolicyLink();
    else
        Platform::OpenLink(buttonStr);
}

void AboutPanelScript::OpenPrivacyPolicyLink() {
    Platform::OpenLink(privacyPolicy);
    Report("OpenURL PRIVACY POLICY");
}

void AboutPanelScript::CopyAudioMusicToClipboardButtonTouched() const {
    Report("CopyAudioMusicToClipboardButtonTouched");
    // The toast depends on the return value, so a failed copy shows no message.
    if (Platform::SetClipboard(musicCredits)) Toast::Show(L::copiedToClipboard);
}

}  // namespace vantoro
