/*
 * Writes the rooms entered, the grazes and the last place on the road into the drive's report.
 * Contact callbacks add up the strength of a touch and remember the object. Look, called between
 * frames, uses that object in its description and then forgets it, so a lasting touch has to be
 * reported again by the next contact.
 */
#include "tests/drive/run/Onlooker.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "track/LevelController.h"
#include "track/rooms/text/RoomCollections.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

// Finds the room by its address in the level's collections, whose entries stand in the same order
// as the names from AssetsOf. A room in none of them is taken for the straight.
std::string AssetOf(const LevelRoomAdded& room) {
    const LevelController& level = *LevelController::instance;
    const std::pair<const char*, const LevelRoomSOCollection*> collections[] = {
        {RoomCollections::kPossible, &level.possibleLevRoomSOCollection},
        {RoomCollections::kInitial, &level.possInitialLevRoomSOCollection},
        {RoomCollections::kChapter1, &level.trackModeLevRoomSOCollectionChapter1}};
    for (const auto& [name, collection] : collections)
        for (std::size_t i = 0; i < collection->levelRoomSOListWeighted.size(); ++i)
            if (&collection->levelRoomSOListWeighted[i].levelRoomSO->levelRoom == room.levelRoom)
                return RoomCollections::AssetsOf(name)[i] + (room.invertSymmetrical ? " reversed" : "");
    return "the trial's straight";
}

}  // namespace

void Onlooker::Look(const RoadSurvey& road) {
    if (road.sections.empty()) return;
    // Only a higher index counts, so slipping back a room and returning does not count it twice.
    if (const int room = road.sections[road.nearest].room; room > lastRoom) {
        const auto rooms = LevelController::instance->InstantiatedRooms();
        const auto placed = std::ranges::find(rooms, room, &LevelRoomAdded::RoomIndex);
        if (placed != rooms.end()) roomAsset = AssetOf(*placed);
        lastRoom = room;
        ++report.rooms;
    }
    const bool grounded = GetObject().Get<HoverCarControlCustom3>()->groundedNum > 0;
    // In the air with nothing touched, the old place stays. After a fall the report therefore
    // still tells where the vehicle left the road.
    if (grounded || touched) report.place = Describe(road);
    if (trace) fmt::print(stderr, "{:6.2f} s: {}\n", report.seconds, Describe(road));
    touched = nullptr;
}

std::string Onlooker::Describe(const RoadSurvey& road) const {
    const auto& vehicle = *GetObject().Get<HoverCarControlCustom3>();
    const CrossSection& here = road.sections[road.nearest];
    const auto entry = std::ranges::lower_bound(road.sections, here.room, {}, &CrossSection::room);
    // Sections are evenly spaced, so the number of them since the room's first one gives the way
    // driven in it.
    const float tiles = (&here - &*entry) * CrossSection::kSpacing / LevelController::instance->TileSize;
    const Vec3 offset = vehicle.m_body->Position() - here.center;
    return fmt::format(
        "{}, {:.1f} tiles in, {:.1f} right, {:.2f} up, speed {:.1f}, turn {:.1f}, {} points down{}",
        roomAsset, tiles, Dot(offset, here.right), Dot(offset, here.up), vehicle.prevFrameVelocity.Length(),
        vehicle.m_currTurn, vehicle.groundedNum, touched ? ", touching " + touched->name : "");
}

void Onlooker::OnContactBegin(const Contact& contact) {
    blow = 0;
    OnContactStay(contact);
}

void Onlooker::OnContactStay(const Contact& contact) {
    constexpr float kGraze = 10;  // A tenth of what is fatal.
    touched = contact.other->GetObject();
    // Checked before adding, so that one touch counts once: three pushes of 6 make 6, 12 and 18,
    // and only the second raises the count.
    const bool counted = blow >= kGraze;
    // Takes off the part along the vehicle's up direction: a push of 8 straight up adds 0, one of
    // 8 from the side adds 8.
    blow += contact.impulse.Length() - Dot(contact.impulse, GetTransform().Up());
    if (!counted && blow >= kGraze) ++report.grazes;
}

}  // namespace vantoro
