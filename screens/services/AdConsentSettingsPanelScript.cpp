/*
 * Flips the record's consent to personalised ads from a checkbox in the settings. The button
 * belongs to the settings screen and is reached through Settings().
 */
#include "screens/services/AdConsentSettingsPanelScript.h"

#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

void AdConsentSettingsPanelScript::Init() {
    Bind(Settings().PersonalizedAdsButton, [this] { PersonalizedButtonTouched(); });
}

void AdConsentSettingsPanelScript::SetStrings() {
    SetUpper(Settings().PersonalizedAdsButton, L::personalizedAds);
}

void AdConsentSettingsPanelScript::SetPersonalizedButtonChosenStyle() {
    SettingsPanelScript::SetCheckboxButtonChosenStyle(Settings().PersonalizedAdsButton,
                                                      Record().consentPersonalizedAds);
}

void AdConsentSettingsPanelScript::PersonalizedButtonTouched() {
    // Only the record in memory changes here; the settings screen saves it when it closes or the
    // application pauses.
    Record().consentPersonalizedAds = !Record().consentPersonalizedAds;
    MusicManager::PlayClick();
    // Reads the record, so it has to follow the flip.
    SetPersonalizedButtonChosenStyle();
}

}  // namespace vantoro
