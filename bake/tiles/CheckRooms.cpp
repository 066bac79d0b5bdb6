// Fails the build when a room or a level is malformed or breaks one of the rules for rooms.

#include "apps/CommandLine.h"
#include "engine/base/Log.h"
#include "track/rooms/RoomRules.h"
#include "track/rooms/text/RoomCollections.h"

namespace vantoro {
namespace {

// Logging as an error is what makes a breach count, since main looks at the error count. The text
// is passed as an argument, so braces in it are not read as a format.
void Report(const RoomRules::Breaches& breaches) {
    for (const std::string& breach : breaches) Log::Error("{}", breach);
}

void CheckCollection(const std::string& name) {
    const LevelRoomSOCollection collection = RoomCollections::Load(name);
    const std::vector<std::string> assets = RoomCollections::AssetsOf(name);
    const auto check = name == RoomCollections::kChapter1 ? RoomRules::CheckLevel : RoomRules::CheckRoom;
    // The asset names label the rooms by position, so both lists have to be in the same order.
    for (std::size_t i = 0; i < assets.size(); ++i)
        Report(check(collection.levelRoomSOListWeighted[i].levelRoomSO->levelRoom, assets[i]));
    // Balance is a matter of the whole collection, so it is checked once, after the single rooms.
    if (name == RoomCollections::kPossible) Report(RoomRules::CheckBalance(collection));
}

}  // namespace
}  // namespace vantoro

int main(int argc, char** argv) {
    using namespace vantoro;
    CLI::App app(
        "Checks every tile kind, and the rooms and levels that assets/collections.json lists, against "
        "the rules for rooms (docs/rooms.md). Each broken rule is a line naming the room and the rule, "
        "and makes the result 1. The build runs it.",
        "check-rooms");
    bool broken = false;
    const int result = CommandLine::Run(app, argc, argv, [&] {
        Report(RoomRules::CheckTileKinds());
        for (const char* name :
             {RoomCollections::kInitial, RoomCollections::kPossible, RoomCollections::kChapter1})
            CheckCollection(name);
        broken = Log::ErrorCount() > 0;
    });
    // A failure of the run itself keeps its own code; otherwise any logged error gives 1, and none
    // gives 0.
    return result != 0 ? result : broken;
}
