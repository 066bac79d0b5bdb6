#pragma once

#include "track/rooms/LevelRoomSOCollection.h"

/// The collections listed in assets/collections.json.
namespace vantoro::RoomCollections {

inline constexpr char kInitial[] = "initial";    ///< The endless track's first rooms.
inline constexpr char kPossible[] = "possible";  ///< Its other rooms.
inline constexpr char kChapter1[] = "chapter1";  ///< The levels, in order.

/// Reads the collection's rooms. An entry without a name is named for its file.
/// Bad data throws FatalError naming the file and the field.
LevelRoomSOCollection Load(const std::string& collection);
/// The asset that each entry is read from, such as "rooms/slalom.json".
std::vector<std::string> AssetsOf(const std::string& collection);

}  // namespace vantoro::RoomCollections
