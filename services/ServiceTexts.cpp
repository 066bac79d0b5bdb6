/*
 * Picks a key's text by the name of the language, which is English until L is initialised.
 */
#include "services/ServiceTexts.h"

#include "core/text/L.h"

namespace vantoro {

std::string ServiceTexts::operator[](std::string_view key) const {
    if (!table.Has(key)) return std::string(key);
    return table[key][L::initialized ? L::lang_initialized : NameOf(Language::EN)].As<std::string>();
}

}  // namespace vantoro
