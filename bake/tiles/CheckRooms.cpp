// Fails the build when a room or a level is malformed or breaks one of the rules for rooms.

#include "engine/base/Log.h"
#include "track/rooms/RoomRules.h"
#include "track/rooms/text/RoomCollections.h"

namespace vantoro {
namespace {

void Report(const RoomRules::Breaches& breaches) {
    for (const std::string& breach : breaches) Log::Error("{}", breach);
}

void CheckCollection(const std::string& name) {
    const LevelRoomSOCollection collection = RoomCollections::Load(name);
    const std::vector<std::string> assets = RoomCollections::AssetsOf(name);
    const auto check = name == RoomCollections::kChapter1 ? RoomRules::CheckLevel : RoomRules::CheckRoom;
    for (std::size_t i = 0; i < assets.size(); ++i)
        Report(check(collection.levelRoomSOListWeighted[i].levelRoomSO->levelRoom, assets[i]));
    if (name == RoomCollections::kPossible) Report(RoomRules::CheckBalance(collection));
}

}  // namespace
}  // namespace vantoro

int main() try {
    using namespace vantoro;
    Report(RoomRules::CheckTileKinds());
    for (const char* name :
         {RoomCollections::kInitial, RoomCollections::kPossible, RoomCollections::kChapter1})
        CheckCollection(name);
    return Log::ErrorCount() > 0;
} catch (const std::exception& error) {
    vantoro::Log::Error("{}", error.what());
    return 1;
}
