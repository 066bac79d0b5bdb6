#pragma once

#include <optional>

#include "engine/base/Errors.h"
#include "track/rooms/text/RoomText.h"

/// What the room reader promises for any text at all. The fuzzer and the mutation test both hold it to that.
namespace vantoro::RoomTrial {

inline std::optional<LevelRoom> ReadOrRefuse(std::string_view text) {
    try {
        return RoomText::Read(text, "fuzz.json");
    } catch (const FatalError&) {
        return std::nullopt;
    }
}

inline bool ReadsAs(const std::string& text, const LevelRoom& room) {
    const std::optional<LevelRoom> again = ReadOrRefuse(text);
    return again && again->tiles == room.tiles && again->connectPoints == room.connectPoints &&
           again->diamonds == room.diamonds && again->isSymmetrical == room.isSymmetrical &&
           again->minDifficulty == room.minDifficulty;
}

/// The promise that an accepted text breaks, or null.
inline const char* BrokenPromise(std::string_view text, LevelRoom room) {
    if (room.tiles.empty() || room.connectPoints.size() < 2) return "a room has a tile, an entry and an exit";
    if (!ReadsAs(RoomText::Write(room), room)) return "a room that is written reads back the same";
    room.diamonds = {{1, 2, 3}};
    if (!ReadsAs(RoomText::WithDiamonds(text, room.diamonds), room))
        return "new diamonds change nothing else";
    return nullptr;
}

}  // namespace vantoro::RoomTrial
