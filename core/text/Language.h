#pragma once

#include <string>
#include <string_view>

namespace vantoro {

/// Saved by name.
enum class Language { EN, RU, FR, DE, JA, CHsimplified, ESspain };
inline constexpr int kLanguageCount = 7;

std::string NameOf(Language language);
/// The game's language for a system locale such as "de" or "zh_TW"; English when it has none for it.
Language LanguageOfLocale(std::string_view locale);

}  // namespace vantoro
