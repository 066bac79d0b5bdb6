/*
 * Solves for the pose that puts a room's entry on the previous exit, then uses it to carry the
 * connect points and the room's sphere into the world.
 */
#include "track/placement/RoomPlacement.h"

namespace vantoro::RoomPlacement {
namespace {

constexpr Quat kHalfTurnAboutUp{0, 1, 0, 0};

}  // namespace

PosRot ConnectRoom(const PosRot& target, const PosRot& inRoom) {
    // Each room builds on the last, so rounding would pile up in the rotation's length.
    const Quat rotation = (target.rotation * inRoom.rotation.Inverse()).Normalized();
    // Turning the room also moves its connect point, so the turned offset is taken off. Without a
    // turn, a target at z = 10 and a point at z = -2 put the room at z = 12.
    return {rotation, target.position - rotation * inRoom.position};
}

LevelRoomAdded CalcPrevAndNextRoomConnectPointPosRot(const LevelRoom& levelRoom, bool invertSymmetrically,
                                                     const PosRot& prevRoomNextConnectPoint,
                                                     float tileScale) {
    const RoomConnectPoint& entry = levelRoom.connectPoints.at(invertSymmetrically ? 1 : 0);
    const RoomConnectPoint& exit = levelRoom.connectPoints.at(invertSymmetrically ? 0 : 1);
    // Connect points face out of the room, so the entry is turned round to face the way of travel.
    const Quat inwards = Quat::Euler(entry.rotation) * kHalfTurnAboutUp;
    const auto [rotation, position] =
        ConnectRoom(prevRoomNextConnectPoint, {inwards, entry.position * tileScale});
    const Mat4 matrix = Mat4::TRS(position, rotation, kOne * tileScale);
    // The matrix already scales, so it takes points in tiles, unlike ConnectRoom. The result
    // points at `levelRoom`, which must outlive it.
    return {
        .levelRoom = &levelRoom,
        .TransformMatrix = matrix,
        .roomPosition = position,
        .roomRotation = rotation,
        .roomScale = kOne * tileScale,
        .prevRoomConnectPointPosRot = {rotation * inwards, matrix.Point(entry.position)},
        .nextRoomConnectPointPosRot = {rotation * Quat::Euler(exit.rotation), matrix.Point(exit.position)},
        .bSphere = {matrix.Point(levelRoom.bSphereDefault.center),
                    levelRoom.bSphereDefault.radius * tileScale},
        .invertSymmetrical = invertSymmetrically,
    };
}

}  // namespace vantoro::RoomPlacement
