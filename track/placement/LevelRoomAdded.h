#pragma once

#include "engine/math/Mat4.h"
#include "track/rooms/LevelRoom.h"

namespace vantoro {

struct PosRot {
    Quat rotation;
    Vec3 position;

    static PosRot Identity() { return {}; }
    void SetPosition(Vec3 value) { position = value; }
};

/// One room placed on the track. Everything here is in world space.
struct LevelRoomAdded {
    /// Added to LevelRoomSOIndex for a room drawn from the initial collection.
    static constexpr int kInitialIndexBase = 10000;

    int LevelRoomSOIndex = 0;              ///< Its place in its collection.
    const LevelRoom* levelRoom = nullptr;  ///< Owned by the collection.
    Mat4 TransformMatrix;                  ///< From room space.
    Vec3 roomPosition;
    Quat roomRotation;
    Vec3 roomScale = kOne;
    int RoomIndex = 0;  ///< Its serial number on the track.
    /// The entry and the exit, both facing the way the vehicle drives.
    PosRot prevRoomConnectPointPosRot, nextRoomConnectPointPosRot;
    BoundingSphere bSphere;
    bool invertSymmetrical = false;  ///< Driven from its exit to its entry.

    void Shift(Vec3 offset) {
        for (Vec3* point : {&roomPosition, &prevRoomConnectPointPosRot.position,
                            &nextRoomConnectPointPosRot.position, &bSphere.center})
            *point += offset;
        TransformMatrix.columns[3] = WithW(roomPosition, 1);
    }
};

}  // namespace vantoro
