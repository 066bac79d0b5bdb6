/*
 * Turns the scrambled text of a save back into a record. Read unscrambles and parses the XML,
 * checks the version, then fills the single values, the paint, the best distances and the best
 * times, and last keeps the elements that this build does not know. Small typed parsers do the
 * work for each element and throw through Refuse when the content is malformed, which fails the
 * whole text. Ranges are mostly not checked here; ResetInvalidValues does that before a record
 * goes live.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "core/EnumNames.h"
#include "core/record/SaveText.h"
#include "core/text/Xml.h"

namespace vantoro::SaveText {
namespace {

using pugi::xml_node;

[[noreturn]] void Refuse(xml_node element, std::string_view expected) {
    throw std::runtime_error(fmt::format("the element \"{}\" does not hold {}", element.name(), expected));
}

std::string TrimmedText(xml_node element) {
    constexpr char kSpace[] = " \t\r\n";
    std::string text = Xml::TextOf(element);
    // For a text of nothing but space the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(kSpace) + 1);
    return text.erase(0, text.find_first_not_of(kSpace));
}

// The whole text must be the number: "12px" gives nothing, and so does a value too large for the
// type. A base is passed for integers alone.
template <class Number, class... Base>
std::optional<Number> ToNumber(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

template <class Number>
Number NumberIn(xml_node element) {
    std::string text = TrimmedText(element);
    // from_chars takes no leading plus, so "+5" is read as 5, while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
    if (const auto number = ToNumber<Number>(text)) return *number;
    Refuse(element, "a number");
}

template <class Enum>
Enum NameOrNumberIn(xml_node element, Enum last) {
    // The name is tried first and the number second. `last` must be the enum's highest value,
    // since the names are searched up to it.
    const auto named = ValueNamed<Enum>(TrimmedText(element), static_cast<int>(last) + 1);
    return named ? *named : Enum{NumberIn<int>(element)};
}

// Not trimmed, so spaces at the ends of a text are part of it.
void Parse(xml_node element, std::string& text) { text = Xml::TextOf(element); }
void Parse(xml_node element, int& value) { value = NumberIn<int>(element); }
// Through double, so that a value too large for a float is infinite rather than malformed.
void Parse(xml_node element, float& value) { value = static_cast<float>(NumberIn<double>(element)); }

void Parse(xml_node element, bool& value) {
    std::string text = TrimmedText(element);
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (text != "true" && text != "false") Refuse(element, "True or False");
    value = text == "true";
}

void Parse(xml_node element, Language& language) {
    // An unknown language falls back to English instead of failing the save.
    language = ValueNamed<Language>(Xml::TextOf(element), kLanguageCount).value_or(Language::EN);
}

template <class Enum>
requires std::is_enum_v<Enum>
void Parse(xml_node element, Enum& value) { value = Enum{NumberIn<int>(element)}; }

/// RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<Color> ToColor(std::string digits) {
    // Doubles each digit in place; the step of two skips the copy just made: "1AF" becomes "11AF",
    // "11AAF", "11AAFF".
    if (digits.size() == 3 || digits.size() == 4)
        for (std::size_t i = 0; i < digits.size(); i += 2) digits.insert(i, 1, digits[i]);
    // Without alpha the colour is opaque.
    if (digits.size() == 6) digits += "FF";
    const auto rgba = ToNumber<std::uint32_t>(digits, 16);
    if (digits.size() != 8 || !rgba) return std::nullopt;
    // The low byte is alpha, the upper three are RGB: 11AAFF80 gives 11AAFF and 128/255.
    return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 255) / 255);
}

// The first "m" that holds a known name or number decides. Text that is no number becomes -1,
// which the range check turns away.
std::optional<VehicleModel> ModelOf(xml_node vehicle) {
    for (xml_node element : Xml::Below(vehicle, "m")) {
        const std::string text = TrimmedText(element);
        if (const auto named = ValueNamed<VehicleModel>(text, kVehicleModelCount)) return named;
        const int number = ToNumber<int>(text).value_or(-1);
        if (number >= 0 && number < kVehicleModelCount) return VehicleModel{number};
    }
    return std::nullopt;
}

void ReadPaint(xml_node vehicle, Global& record) {
    const auto model = ModelOf(vehicle);
    // A vehicle of an unknown model is passed over, while a known one that the record has no entry
    // for fails the text.
    if (!model) return;
    const auto entry = std::ranges::find(record.vehicleInfoArray, *model, &VehicleInfo::vehicleModel);
    if (entry == record.vehicleInfoArray.end()) Refuse(vehicle, "a vehicle of the catalogue");

    const std::vector<xml_node> colors = Xml::Below(vehicle, "c");
    // Colours belong to slots by position. Surplus ones are ignored, and a slot whose colour is
    // absent or malformed keeps the one it had.
    for (std::size_t i = 0; i < std::min(colors.size(), entry->materialColorArray.size()); ++i)
        if (const auto color = ToColor(Xml::TextOf(colors[i]))) entry->materialColorArray[i].SetColor(*color);
}

void ReadBestDistance(xml_node element, Global& record) {
    record.leaderboardRecordList.push_back({
        NumberIn<std::int64_t>(Xml::Child(element, "date")),
        NumberIn<int>(Xml::Child(element, "distance")),
        NameOrNumberIn(Xml::Child(element, "difficulty"), InitialDifficulty::Extreme),
        NameOrNumberIn(Xml::Child(element, "mode"), InfinityMode::Zen),
    });
}

void ReadBestTime(xml_node element, Global& record) {
    const std::pair key{Xml::TextOf(Xml::Child(element, "k1")), NumberIn<int>(Xml::Child(element, "k2"))};
    // Checked before the [] below, which would create the key itself.
    if (record.trackBestTimeLevels.contains(key)) Refuse(element, "a key of its own");
    Parse(Xml::Child(element, "v"), record.trackBestTimeLevels[key]);
}

void ReadValues(xml_node root, Global& record) {
    // Looked up just for the check that they are there; the values are read below.
    for (const char* mandatory : {"language", "soundVol", "musicVol", "cameraZoom"})
        Xml::Child(root, mandatory);
    // An absent element leaves its field as it was, so a save from before a field existed still
    // reads.
    ForEachValue(record, [&](const char* name, auto& field) {
        if (const xml_node element = root.child(name)) Parse(element, field);
    });
    // Only one model is sold. The rest are everyone's, whatever the text says.
    for (int number = 0; number < kVehicleModelCount; ++number)
        if (VehicleModel{number} != VehicleModel::Cybertruck) record.Owned(VehicleModel{number}) = true;
}

/// As it stands, so that the next save writes it back for the build that knows it.
std::string OtherBuildsElements(xml_node root) {
    std::ostringstream kept;
    for (xml_node element : root.children())
        if (element.type() == pugi::node_element && !IsReadHere(element.name()))
            element.print(kept, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(kept).str();
}

}  // namespace

// The set is built once, from the same list that reads and writes the values, so a field added to
// ForEachValue counts as known without a change here.
bool IsReadHere(std::string_view name) {
    static const std::set<std::string, std::less<>> read = [] {
        std::set<std::string, std::less<>> names{"version", "VehicleColors", "leaderboardRecordList",
                                                 "trackBestTimeLevels"};
        Global record;
        ForEachValue(record, [&](const char* name, auto&) { names.emplace(name); });
        return names;
    }();
    return read.contains(name);
}

bool Read(std::string_view scrambled, Global& record) {
    if (scrambled.size() > kMostBytes) throw std::runtime_error("the text is far too long");
    const pugi::xml_document document = Xml::Parse(Global::EncDec(scrambled, Global::shift, false));
    const xml_node root = Xml::Child(document, "Global");
    // Decided before any field is touched, which is what leaves the record unchanged for a newer
    // version.
    if (NumberIn<int>(Xml::Child(root, "version")) > Global::version) return false;

    ReadValues(root, record);
    for (xml_node vehicle : Xml::Below(root.child("VehicleColors"), "V")) ReadPaint(vehicle, record);
    // Distances and times are added to those the record already holds, so it should arrive with
    // both lists empty; a level time already there would be refused as a duplicate.
    for (xml_node best : Xml::Below(root.child("leaderboardRecordList"), "record"))
        ReadBestDistance(best, record);
    for (xml_node best : Xml::Below(root.child("trackBestTimeLevels"), "p")) ReadBestTime(best, record);
    record.otherBuildsElements = OtherBuildsElements(root);
    return true;
}

}  // namespace vantoro::SaveText
