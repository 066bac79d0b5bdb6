/*
 * Lets the player pick the language of the interface. A touch records it, hands it to L::init and
 * has the settings panel rewrite its labels; Refresh then moves the highlight.
 */
#include "screens/settings/general/LanguagePanelScript.h"

#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {
namespace {

using S = SettingsPanelScript;
// Init and Refresh both walk this table, so a row added here gets its handler and its highlight
// together.
constexpr std::pair<Ref<Button> S::*, Language> kButtons[] = {
    {&S::LanguageEnButton, Language::EN},
    {&S::LanguageRuButton, Language::RU},
    {&S::LanguageFrenchFranceButton, Language::FR},
    {&S::LanguageDeButton, Language::DE},
    {&S::LanguageJapaneseButton, Language::JA},
    {&S::LanguageChineseSimplifiedButton, Language::CHsimplified},
    {&S::LanguageSpanishSpainButton, Language::ESspain},
};

}  // namespace

void LanguagePanelScript::Init() {
    for (const auto& [button, language] : kButtons)
        Bind(Settings().*button, [this, language = language] { LanguageButtonTouched(language); });
}

void LanguagePanelScript::Refresh() {
    for (const auto& [button, language] : kButtons)
        S::SetButtonChosenStyle(Settings().*button, language == Record().language);
}

void LanguagePanelScript::LanguageButtonTouched(Language language) {
    // The cast turns a negative value into a huge one, so one comparison rejects both ends of the
    // range. The current language stops here too, without a click.
    if (static_cast<unsigned>(language) >= kLanguageCount || language == Record().language) return;
    MusicManager::PlayClick();
    Record().language = language;
    L::init(language);
    // Must follow L::init, or the labels would be filled with the old words.
    Settings().SetStrings();
    Refresh();
}

}  // namespace vantoro
