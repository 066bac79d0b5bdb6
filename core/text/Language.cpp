/*
 * Turns a language into its name, and a system locale into one of the game's languages.
 */
#include "core/text/Language.h"

#include "core/EnumNames.h"

namespace vantoro {

std::string NameOf(Language language) {
    return NameAmong(language, {"EN", "RU", "FR", "DE", "JA", "CHsimplified", "ESspain"});
}

Language LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, Language> kLanguages[] = {
        {"zh", Language::CHsimplified}, {"fr", Language::FR}, {"de", Language::DE},      {"ja", Language::JA},
        {"ru", Language::RU},           {"uk", Language::RU}, {"es", Language::ESspain},
    };
    // Cuts at the first separator, so "zh_TW" gives "zh". Without a separator the whole locale is
    // compared, and one that matches no code falls through to English.
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@"));
    for (auto [code, language] : kLanguages)
        if (code == wanted) return language;
    return Language::EN;
}

}  // namespace vantoro
