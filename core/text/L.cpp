/*
 * Loads one language's texts from an XML resource into a map and copies them into one global
 * string for each key. init runs the whole chain: read the document, fill the map, mark the module
 * as loaded, refresh the fields through str, then set the style of Han characters. The fields are
 * copies, so a change in the map reaches them only through initStaticStrings.
 */
#include "core/text/L.h"

#include <map>

#include "core/text/XMLParser.h"
#include "core/text/Xml.h"
#include "engine/base/Log.h"
#include "engine/ui/Ui.h"

namespace vantoro::L {

// The key list is expanded here to define the strings and again below to build the table, so a key
// added to the list gets both.
#define FIELD(key) std::string key;
#define KEYWORD_FIELD(key) std::string key##_;
VANTORO_TEXT_KEYS(FIELD, KEYWORD_FIELD)

bool initialized = false;
std::string lang_initialized;

namespace {

struct Field {
    const char* key;
    std::string* text;
};
#define ROW(key) {#key, &key},
// The key is turned into text before the underscore is added, so the field auto_ is looked up as
// "auto".
#define KEYWORD_ROW(key) {#key, &key##_},
constexpr Field kFields[] = {VANTORO_TEXT_KEYS(ROW, KEYWORD_ROW)};

// Indexed by the value of Language, so the order must follow that enum.
constexpr const char* kResources[kLanguageCount] = {"LANG_EN", "LANG_RU", "LANG_FR", "LANG_DE",
                                                    "LANG_JA", "LANG_CH", "LANG_ES"};

// std::less<> lets str search with a string_view without building a std::string.
std::map<std::string, std::string, std::less<>> strings;

std::unique_ptr<pugi::xml_document> ReadResource(Language lang) {
    const int number = static_cast<int>(lang);
    if (number < 0 || number >= kLanguageCount) return nullptr;
    constexpr std::size_t kMostTextBytes = 1 << 20;  // A language's texts take about 10 KB.
    return XMLParser::ReadXML(kResources[number], true, false, kMostTextBytes);
}

void ReadStrings(const pugi::xml_document& document) {
    strings.clear();
    for (pugi::xml_node element : Xml::Below(Xml::Child(document, "resources"), "s")) {
        const pugi::xml_attribute key = element.attribute("n");
        if (!key) throw std::runtime_error("a text has no key");
        // emplace leaves an existing entry alone and reports false, which is how a repeated key is
        // noticed.
        if (!strings.emplace(key.value(), Xml::TextOf(element)).second)
            throw std::runtime_error(fmt::format("the key \"{}\" is repeated", key.value()));
    }
}

}  // namespace

bool init(Language lang) {
    const auto document = ReadResource(lang);
    if (!document) {
        Log::Warning("Couldnt L.init");
        return false;
    }
    try {
        ReadStrings(*document);
    } catch (const std::exception& e) {
        Log::Warning("Error in L.init, exception = {}", e.what());
        return false;
    }
    // Both variables must be set before the fields are filled: str returns only a marker until the
    // first is true, and puts the second into its other markers.
    initialized = true;
    lang_initialized = NameOf(lang);
    initStaticStrings();
    Ui::SetHanStyle(lang == Language::CHsimplified ? HanStyle::SimplifiedChinese : HanStyle::Japanese);
    return true;
}

void initStaticStrings() {
    // A key that the language lacks does not fail the load. Its field gets a visible marker, such
    // as STR_play_DE_NF when the language name is DE.
    for (const Field& field : kFields) *field.text = str(field.key);
}

std::string str(std::string_view name) {
    if (!initialized) return "LOCALIZATION_NOT_LOADED";
    if (name.empty()) return "NAME_OF_STRING_IS_EMPTY";
    const auto found = strings.find(name);
    if (found == strings.end()) return fmt::format("STR_{}_{}_NF", name, lang_initialized);
    return found->second.empty() ? fmt::format("STR_{}_{}_EMPTY", name, lang_initialized) : found->second;
}

std::string Fill(std::string placeholderText, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    const std::size_t at = placeholderText.find(kPlaceholder);
    // Only the first placeholder is replaced, and a text without one comes back unchanged.
    if (at != std::string::npos) placeholderText.replace(at, kPlaceholder.size(), value);
    return placeholderText;
}

std::string PrintAllStringNames() {
    std::string declarations, assignments;
    for (const auto& [key, text] : strings) {
        declarations += fmt::format("public static string {};\n", key);
        assignments += fmt::format("{0} = str(\"{0}\");\n", key);
    }
    return declarations + "public static void initStaticStrings() {\n" + assignments + "}\n";
}

std::string PrintAllStringsValues() {
    std::string joined;
    for (const auto& [key, text] : strings) joined += text;
    return joined;
}

}  // namespace vantoro::L
