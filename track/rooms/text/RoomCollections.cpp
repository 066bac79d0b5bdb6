/*
 * Turns a named list in collections.json into weighted rooms, or into the bare asset paths behind
 * them. Both public functions go through EntriesOf, which reads the file anew on each call and
 * turns down an empty list. Load then builds one entry per list item, in file order, loading the
 * room from the asset that the item names.
 */
#include "track/rooms/text/RoomCollections.h"

#include "track/rooms/text/Fields.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro::RoomCollections {
namespace {

std::vector<Data> EntriesOf(const std::string& collection) {
    const Data list = Data::Load("collections.json")[collection];
    if (list.Items().empty()) list.Fail("a collection needs at least one room");
    return list.Items();
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the name starts at the front. For
// "rooms/slalom.json" start is 6 and the dot is at 12, which leaves "slalom".
std::string StemOf(const std::string& asset) {
    const std::size_t start = asset.rfind('/') + 1;
    return asset.substr(start, asset.rfind('.') - start);
}

LevelRoomSOWeighted ReadEntry(const Data& data) {
    Fields::AllowOnly(data, {"room", "weight", "tileScale", "name", "guid"});
    const std::string asset = data["room"].As<std::string>();
    LevelRoomSOWeighted entry(std::make_shared<LevelRoomSO>(LevelRoomSO{RoomText::Load(asset)}),
                              RoundToInt(Fields::Between(data, "weight", 0, 10000, 1)),
                              Fields::Between(data, "tileScale", 0.1f, 10, 1));
    entry.name = data.Or("name", StemOf(asset));
    data.Read("guid", entry.guid);
    return entry;
}

}  // namespace

LevelRoomSOCollection Load(const std::string& collection) {
    LevelRoomSOCollection loaded;
    for (const Data& entry : EntriesOf(collection)) {
        // Best times are kept under a level's identifier, so it may not be left to chance.
        if (collection == kChapter1 && !entry.Has("guid")) entry.Fail("a level needs a guid");
        loaded.levelRoomSOListWeighted.push_back(ReadEntry(entry));
    }
    return loaded;
}

std::vector<std::string> AssetsOf(const std::string& collection) {
    std::vector<std::string> assets;
    for (const Data& entry : EntriesOf(collection)) assets.push_back(entry["room"].As<std::string>());
    return assets;
}

}  // namespace vantoro::RoomCollections
