/*
 * Turns a record into the scrambled one-line XML that SaveTextReader.cpp reads. Write builds the
 * document in a fixed order, with this build's elements first and those of other builds after
 * them, then prints and scrambles it. If the result is longer than the reader takes, MakeRoom
 * removes elements of other builds and the text is made again. The Format overloads decide how
 * each type looks, so a change to one needs a reader that accepts the new form.
 */
#include <fmt/core.h>

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/record/LeaderboardUtility.h"
#include "core/record/SaveText.h"
#include "engine/base/LongestToDrop.h"
#include "engine/base/Text.h"

namespace vantoro::SaveText {
namespace {

std::string Format(const std::string& text) { return text; }
std::string Format(bool value) { return value ? "True" : "False"; }
std::string Format(int value) { return std::to_string(value); }
std::string Format(std::int64_t value) { return std::to_string(value); }
// Three decimals keep more than the hundredths that the level list shows.
std::string Format(float value) { return Text::Fixed(value, 3); }
std::string Format(Language language) { return NameOf(language); }
std::string Format(VehicleModel model) { return NameOf(model); }

// Alpha is left out, and the reader takes six digits as opaque. A channel of 0.2 gives 51, written
// 33; one above 1 is held at FF.
std::string Format(Color color) {
    const auto channel = [](float value) { return Clamp(RoundToInt(value * 255), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// Enums go out as numbers, except Language and VehicleModel: their own overloads above win over a
// template, so those two are written by name.
template <class Enum>
requires std::is_enum_v<Enum> std::string Format(Enum value) { return Format(static_cast<int>(value)); }

template <class Value>
void Add(pugi::xml_node parent, const char* name, const Value& value) {
    parent.append_child(name).text().set(Format(value).c_str());
}

void WritePaint(pugi::xml_node list, const Global& record) {
    for (const VehicleInfo& vehicle : record.vehicleInfoArray) {
        pugi::xml_node element = list.append_child("V");
        Add(element, "m", vehicle.vehicleModel);
        // The slots carry no index, so their order is what ties a colour to its slot when read
        // back.
        for (const MaterialColorNameStruct& slot : vehicle.materialColorArray) Add(element, "c", slot.color);
    }
}

void TryAddLeaderboardRecord(pugi::xml_node list, const LeaderboardRecord* best) {
    // ChooseBestResult gives null when no run falls in the period.
    if (!best) return;
    pugi::xml_node element = list.append_child("record");
    Add(element, "date", best->DateTimeTicks);
    Add(element, "distance", best->Distance);
    Add(element, "difficulty", best->initialDifficulty);
    Add(element, "mode", best->gameMode);
}

void WriteBestDistances(pugi::xml_node list, Global& record) {
    using enum InfinityMode;
    using enum InitialDifficulty;
    using enum LeaderboardBestDate;
    // Four pairs times four periods give at most 16 elements. Normal beside Standart has no
    // effect, as that mode is chosen without regard to difficulty. A run that leads several
    // periods is written once for each.
    for (auto [mode, difficulty] : {std::pair{Standart, Normal}, {Zen, Normal}, {Zen, Hard}, {Zen, Extreme}})
        for (LeaderboardBestDate period : {Today, ThisWeek, ThisMonth, Overall})
            TryAddLeaderboardRecord(list, LeaderboardUtility::ChooseBestResult(record.leaderboardRecordList,
                                                                               mode, difficulty, period));
}

void WriteBestTimes(pugi::xml_node list, const Global& record) {
    for (const auto& [key, seconds] : record.trackBestTimeLevels) {
        pugi::xml_node element = list.append_child("p");
        Add(element, "k1", key.first);
        Add(element, "k2", key.second);
        Add(element, "v", seconds);
    }
}

/// A carriage return is written as it is, and read back as the end of a line, unless it is a reference. The
/// document is one line, so any in it is in a text.
std::string KeepCarriageReturns(std::string xml) {
    // The replacement holds no carriage return, so searching on from the same place cannot find it
    // again.
    for (std::size_t at = xml.find('\r'); at != std::string::npos; at = xml.find('\r', at))
        xml.replace(at, 1, "&#13;");
    return xml;
}

std::string Printed(pugi::xml_node node) {
    std::ostringstream text;
    // The same flags as in Scrambled, so that an element measures here what it takes up in the
    // document, apart from carriage returns.
    node.print(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

std::string Scrambled(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return Global::EncDec(KeepCarriageReturns(std::move(text).str()), Global::shift, true);
}

/// Drops the longest of what another build wrote after `ours` until the text of `length` bytes fits, and
/// keeps the rest in the record.
void MakeRoom(pugi::xml_node root, pugi::xml_node ours, std::size_t length, Global& record) {
    std::vector<std::pair<std::size_t, pugi::xml_node>> others;
    // Whatever follows `ours` comes from another build; this holds because Write adds that element
    // last of its own.
    for (pugi::xml_node other = ours.next_sibling(); other; other = other.next_sibling())
        others.emplace_back(Printed(other).size(), other);
    for (const pugi::xml_node other : LongestToDrop(std::move(others), length, kMostBytes))
        root.remove_child(other);
    // Rebuilt from what is left, so that the record agrees with the text and the next save does
    // not have to drop the same elements again.
    record.otherBuildsElements.clear();
    for (pugi::xml_node other = ours.next_sibling(); other; other = other.next_sibling())
        record.otherBuildsElements += Printed(other);
}

}  // namespace

std::string Write(Global& record) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Global");
    Add(root, "version", Global::version);
    ForEachValue(record, [&](const char* name, const auto& field) { Add(root, name, field); });
    WritePaint(root.append_child("VehicleColors"), record);
    WriteBestDistances(root.append_child("leaderboardRecordList"), record);
    // The last of this build's elements, and so the mark after which the others begin. An element
    // added below it would be taken for another build's and could be dropped.
    const pugi::xml_node ours = root.append_child("trackBestTimeLevels");
    WriteBestTimes(ours, record);
    const std::string& others = record.otherBuildsElements;
    // The kept text has no single root, so it is parsed as a fragment straight into this one.
    if (!others.empty())
        root.append_buffer(others.data(), others.size(), pugi::parse_default, pugi::encoding_utf8);

    std::string scrambled = Scrambled(document);
    // What another build wrote goes first, and only as much of it as needs to.
    for (int round = 0; scrambled.size() > kMostBytes && ours.next_sibling() && round < 8; ++round) {
        // Measured again after each drop, since the sizes of the plain elements can differ from
        // their share of the final text: a carriage return counts as one byte there and becomes
        // five characters here.
        MakeRoom(root, ours, scrambled.size(), record);
        scrambled = Scrambled(document);
    }
    // The live record's ranges keep it far below; a text past this would be lost at the next launch.
    if (scrambled.size() > kMostBytes)
        throw std::length_error(fmt::format("the text would be {} bytes, more than the {} that are read back",
                                            scrambled.size(), kMostBytes));
    return scrambled;
}

}  // namespace vantoro::SaveText
