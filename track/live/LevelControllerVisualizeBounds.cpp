/*
 * Marks the bounding spheres and index of a placed room with objects in the scene. Each switch
 * picks one sort of marker, and every marker made is filed in the dictionary under the room's
 * RoomIndex. Clearing a room destroys what is filed there, so a marker left out of the dictionary
 * would neither be cleared nor follow an origin shift.
 */
#include "track/live/LevelControllerVisualizeBounds.h"

#include "track/LevelController.h"
#include "track/live/WorldLabel.h"

namespace vantoro {

void LevelControllerVisualizeBounds::VisualizeSphereBoundsOfAddedRoom(const LevelRoomAdded& room) {
    if (VisualizeRoomSOIndex) AddLabel(room);
    if (VisualizeRoomBounds) {
        const BoundingSphere& sphere = room.levelRoom->bSphereDefault;
        // The sphere is stored in the room's own space, so its centre goes through the room's
        // matrix and its radius is scaled axis by axis. An uneven roomScale gives a stretched
        // marker.
        AddSphere(room, BoundingSphereTemplate, room.TransformMatrix.Point(sphere.center),
                  room.roomScale * sphere.radius);
    }
    if (VisualizeRoomTilesBounds) AddTileSpheres(room);
    if (VisualizeRoomNextConnectPointBounds) {
        const BoundingSphere joint = LevelControllerBounds::GetBoundingSphereForConnectPoint(
            room.nextRoomConnectPointPosRot, levelController->TileSize);
        AddSphere(room, BoundingSphere2Template, joint.center, kOne * joint.radius);
    }
}

void LevelControllerVisualizeBounds::AddLabel(const LevelRoomAdded& room) {
    const Vec3 entry = room.prevRoomConnectPointPosRot.position,
               exit = room.nextRoomConnectPointPosRot.position;
    // One tile from the entry towards the exit, and half a tile up: with a TileSize of 10, the
    // label stands 10 units along and 5 above.
    const Vec3 place = entry + ((exit - entry).Normalized() + kUp * 0.5f) * levelController->TileSize;
    const Quat facing = Quat::LookRotation(entry - place) * Quat::AngleAxis(180, kUp);
    SceneObject& label =
        RoomSoIndexWorldSpaceTextTemplate.Instantiate(place, facing, WorldSpaceUICanvasTransform.Get());
    label.Get<WorldLabel>()->text = "SOIndex: " + std::to_string(room.LevelRoomSOIndex);
    visualBoundsMultiValueDictionary[room.RoomIndex].push_back(label);
}

void LevelControllerVisualizeBounds::AddTileSpheres(const LevelRoomAdded& room) {
    SphereList& spheres = levelController->bSphereListTemp1;
    for (const TrackTile& tile : room.levelRoom->tiles) {
        // The whole list is drawn after each tile, so this call has to replace its contents, not
        // add to them.
        LevelControllerBounds::GetBoundingSpheresForTile(tile, room, spheres,
                                                         levelController->tileTypeBoundsDictionary);
        for (const BoundingSphere& sphere : spheres)
            AddSphere(room, BoundingSphereTemplate, sphere.center, kOne * sphere.radius);
    }
}

void LevelControllerVisualizeBounds::AddSphere(const LevelRoomAdded& room, const Template& marker,
                                               Vec3 center, Vec3 radii) {
    SceneObject& sphere = marker.Instantiate(center, {}, &GetObject());
    sphere.transform.SetLocalScale(radii * 2);
    visualBoundsMultiValueDictionary[room.RoomIndex].push_back(sphere);
}

void LevelControllerVisualizeBounds::ClearVisualizationBounds(int roomIndex) {
    const auto markers = visualBoundsMultiValueDictionary.extract(roomIndex);
    if (!markers) return;
    for (const auto& marker : markers.mapped()) marker->Destroy();
}

void LevelControllerVisualizeBounds::ClearVisualizationBounds() {
    // Each call takes its room out of the map, which would invalidate a loop's iterator, so the
    // first key is looked up afresh.
    while (!visualBoundsMultiValueDictionary.empty())
        ClearVisualizationBounds(visualBoundsMultiValueDictionary.begin()->first);
}

void LevelControllerVisualizeBounds::OnOriginShift(Vec3 offset) {
    for (const auto& [room, markers] : visualBoundsMultiValueDictionary)
        for (const auto& marker : markers)
            marker->transform.SetPosition(marker->transform.Position() + offset);
}

}  // namespace vantoro
