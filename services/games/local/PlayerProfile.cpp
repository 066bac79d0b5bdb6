#include "services/games/local/PlayerProfile.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "core/text/XMLParser.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

PlayerProfile::Figures ReadFigures(pugi::xml_node player, const char* name) {
    PlayerProfile::Figures figures;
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

void DropAllBut(PlayerProfile::Figures& figures, const std::set<std::string>& ids) {
    std::erase_if(figures, [&](const auto& figure) { return !ids.contains(figure.first); });
}

void RaiseEach(PlayerProfile::Figures& figures, const PlayerProfile::Figures& others) {
    for (const auto& [id, figure] : others) PlayerProfile::Raise(figures, id, figure);
}

}  // namespace

std::optional<PlayerProfile> PlayerProfile::Read(const std::string& path) {
    try {
        const auto document = XMLParser::ReadXML(path, false, false, kMostFileBytes);
        const pugi::xml_node player = document ? document->child("player") : pugi::xml_node();
        if (!player) return std::nullopt;
        return PlayerProfile{player.attribute("staysSignedIn").as_bool(), ReadFigures(player, "achievement"),
                             ReadFigures(player, "score")};
    } catch (const std::runtime_error&) {
        return std::nullopt;  // ReadXML has logged why.
    }
}

void PlayerProfile::Write(const std::string& path) const {
    pugi::xml_document document;
    pugi::xml_node player = document.append_child("player");
    player.append_attribute("staysSignedIn") = staysSignedIn;
    WriteFigures(player, "achievement", achievements);
    WriteFigures(player, "score", scores);

    std::ostringstream text;
    document.save(text);
    // Else the next launch would find neither the sign-in nor any achievement in it.
    if (text.view().size() > kMostFileBytes)
        throw std::runtime_error("Cannot write " + path + ": it would be too large to be read");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Files::WriteAtomically(path, text.str());
}

void PlayerProfile::Raise(Figures& figures, const std::string& id, std::int64_t figure) {
    std::int64_t& kept = figures.try_emplace(id, figure).first->second;
    kept = std::max(kept, figure);
}

void PlayerProfile::KeepOnly(const Catalogue& catalogue) {
    DropAllBut(achievements, catalogue.achievements);
    DropAllBut(scores, catalogue.leaderboards);
}

void PlayerProfile::RaiseFigures(const PlayerProfile& other) {
    RaiseEach(achievements, other.achievements);
    RaiseEach(scores, other.scores);
}

}  // namespace vantoro
