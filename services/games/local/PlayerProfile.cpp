/*
 * Keeps the player's figures as a small XML document, and merges and trims them. Read turns the
 * file into a profile, and Write turns the profile back into text through Text, whose length Write
 * and MakeRoomKeeping both hold against kMostFileBytes. Figures that are read or merged go through
 * Raise, so none of them can lower one already held. Write refuses a text that is too long and
 * does not shorten it, so a profile that may have outgrown the limit needs MakeRoomKeeping first.
 */
#include "services/games/local/PlayerProfile.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "core/text/XMLParser.h"
#include "engine/base/LongestToDrop.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

PlayerProfile::Figures ReadFigures(pugi::xml_node player, const char* name) {
    PlayerProfile::Figures figures;
    // pugixml gives defaults where it could fail, so text that is no number is read as 0 and does
    // not make the file count as damaged.
    for (pugi::xml_node element : player.children(name))
        PlayerProfile::Raise(figures, element.attribute("id").value(), element.text().as_llong());
    return figures;
}

void WriteFigures(pugi::xml_node player, const char* name, const PlayerProfile::Figures& figures) {
    for (const auto& [id, figure] : figures) {
        pugi::xml_node element = player.append_child(name);
        element.append_attribute("id") = id.c_str();
        element.text() = figure;
    }
}

/// What one figure adds to the file's text.
std::size_t WrittenLength(const char* name, const std::string& id, std::int64_t figure) {
    // Printed at depth 1, as the element stands below the player in the file, so that its tab, its
    // newline and any escaping count too: a score of 5 under the id "a" comes to 25 bytes.
    pugi::xml_document scratch;
    WriteFigures(scratch, name, {{id, figure}});
    std::ostringstream text;
    scratch.first_child().print(text, "\t", pugi::format_default, pugi::encoding_auto, 1);
    return text.view().size();
}

/// A figure that another build of the game keeps, with what dropping it saves.
using Unknown = std::pair<std::size_t, std::pair<PlayerProfile::Figures*, std::string>>;

// Each entry points to the map that holds the figure, so that one list can serve achievements and
// scores alike. The id is a copy, as erasing the figure destroys the map's own key.
void AddUnknown(std::vector<Unknown>& unknown, PlayerProfile::Figures& figures, const char* name,
                const std::set<std::string>& known) {
    for (const auto& [id, figure] : figures)
        if (!known.contains(id)) unknown.push_back({WrittenLength(name, id, figure), {&figures, id}});
}

void RaiseEach(PlayerProfile::Figures& figures, const PlayerProfile::Figures& others) {
    for (const auto& [id, figure] : others) PlayerProfile::Raise(figures, id, figure);
}

}  // namespace

std::optional<PlayerProfile> PlayerProfile::Read(const std::string& path) {
    try {
        const auto document = XMLParser::ReadXML(path, false, false, kMostFileBytes);
        // No document and a document without a player both end as an empty node, so the one test
        // below covers them.
        const pugi::xml_node player = document ? document->child("player") : pugi::xml_node();
        if (!player) return std::nullopt;
        return PlayerProfile{player.attribute("staysSignedIn").as_bool(), ReadFigures(player, "achievement"),
                             ReadFigures(player, "score")};
    } catch (const std::runtime_error&) {
        return std::nullopt;  // ReadXML has logged why.
    }
}

// The element and attribute names have to match those that Read asks for. The maps are ordered by
// id, so equal profiles give equal text.
std::string PlayerProfile::Text() const {
    pugi::xml_document document;
    pugi::xml_node player = document.append_child("player");
    player.append_attribute("staysSignedIn") = staysSignedIn;
    WriteFigures(player, "achievement", achievements);
    WriteFigures(player, "score", scores);
    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

void PlayerProfile::Write(const std::string& path) const {
    const std::string text = Text();
    // Else the next launch would find neither the sign-in nor any achievement in it.
    if (text.size() > kMostFileBytes)
        throw std::runtime_error("Cannot write " + path + ": it would be too large to be read");
    // Reached only once the size has passed, so a refused profile leaves the disk as it was.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Files::WriteAtomically(path, text);
}

void PlayerProfile::Raise(Figures& figures, const std::string& id, std::int64_t figure) {
    // A new id starts at the figure itself and not at 0, so a first score of -5 stays -5. With 40
    // already kept, 30 changes nothing and 55 replaces it.
    std::int64_t& kept = figures.try_emplace(id, figure).first->second;
    kept = std::max(kept, figure);
}

void PlayerProfile::MakeRoomKeeping(const Catalogue& known) {
    // Each round drops as many as the lengths say it takes; another follows should they fall short.
    for (std::size_t length = Text().size(); length > kMostFileBytes; length = Text().size()) {
        std::vector<Unknown> unknown;
        AddUnknown(unknown, achievements, "achievement", known.achievements);
        AddUnknown(unknown, scores, "score", known.leaderboards);
        // What is left belongs to this build and is not dropped for space: the text stays too
        // long, and Write will throw.
        if (unknown.empty()) return;
        for (const auto& [figures, id] : LongestToDrop(std::move(unknown), length, kMostFileBytes))
            figures->erase(id);
    }
}

void PlayerProfile::RaiseFigures(const PlayerProfile& other) {
    RaiseEach(achievements, other.achievements);
    RaiseEach(scores, other.scores);
}

}  // namespace vantoro
