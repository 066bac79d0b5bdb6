/*
 * Converts between a room's data and the scene objects under the room tool. Reading walks the
 * tool's children and sorts them into tiles, connect points and diamonds; showing makes objects
 * from templates and places them through a matrix. The collection functions clear the tool's
 * children, point levelRoomSO at the chosen entry and show it. Since levelRoomSO is shared with
 * that entry, a later ProcessChildObjectsToRoomAsset changes the room in the collection too.
 */
#include "core/Layers.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "track/LevelController.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

// Idle settings become the default motion, which the room's text leaves out, so leftovers on a
// tile that does not move are not saved.
template <class Motion>
Motion IfMoving(const Motion& motion) {
    return motion.IsApplyingTransformation() ? motion : Motion{};
}

TrackTile ReadTile(const TrackTileTypeComponent& tile) {
    const Transform& pose = tile.GetTransform();
    return {.tileType = tile.trackTileType,
            .position = pose.Position(),
            .scale = pose.Scale(),
            .rotation = pose.Rotation().EulerAngles(),
            .tileMaterial = tile.tileMaterial,
            .collidersAlwaysDisabled = tile.collidersAlwaysDisabled,
            .OverrideSphereBounds = tile.OverrideSphereBounds,
            .tileRotateSelf = IfMoving(tile.tileRotateSelf),
            .tileRotateAroundPivot = IfMoving(tile.tileRotateAroundPivot)};
}

// The tags are tested first, so a tagged object is not also recorded as a tile. Children are
// visited whatever their parent was. Connect points are stored in the order they are met, and
// showing a room takes index 0 as the entry and 1 as the exit, so the order in the hierarchy
// matters.
void AddProcessTile(const SceneObject& object, LevelRoom& room) {
    const Transform& pose = object.transform;
    if (object.tag == Tags::kDiamond)
        room.diamonds.push_back(pose.Position());
    else if (object.tag == Tags::kRoomConnectPoint)
        room.connectPoints.push_back({pose.Position(), pose.LocalRotation().EulerAngles()});
    else if (const auto* tile = object.Get<TrackTileTypeComponent>())
        room.tiles.push_back(ReadTile(*tile));
    for (int child = 0; child < object.ChildCount(); ++child) AddProcessTile(object.Child(child), room);
}

}  // namespace

LevelRoom LevelRoomManager::GetAllChildrenTiles() const {
    LevelRoom room;
    for (int child = 0; child < GetObject().ChildCount(); ++child)
        AddProcessTile(GetObject().Child(child), room);
    return room;
}

void LevelRoomManager::ProcessChildObjectsToRoomAsset() {
    // Stops here so that an empty hierarchy does not wipe the stored room.
    if (GetObject().ChildCount() == 0) return Log::Warning("Do not process. Child count is 0");
    LevelRoom built = GetAllChildrenTiles();
    // Only these three lists are replaced; the room's difficulty and symmetry keep their values.
    LevelRoom& room = levelRoomSO->levelRoom;
    room.tiles = std::move(built.tiles);
    room.connectPoints = std::move(built.connectPoints);
    room.diamonds = std::move(built.diamonds);
}

void LevelRoomManager::InstantiateObjectsFromRoomAsset(bool playMode) {
    InstantiateObjectsFromRoomAsset(levelRoomSO->levelRoom, {}, GetObject(), playMode, {});
}

LevelRoomManager::EndMarkers LevelRoomManager::InstantiateObjectsFromRoomAsset(const LevelRoom& room,
                                                                               const Mat4& matrix,
                                                                               SceneObject& parent,
                                                                               bool playMode, Ends shown) {
    // Checked before anything is made, so a room without tiles leaves the scene as it was.
    if (room.tiles.empty()) throw std::invalid_argument("room or tiles == null");
    for (const TrackTile& tile : room.tiles) InstantiateTile(tile, matrix, parent);
    // Gives a null Ref for a marker that is not wanted or that the room has no point for, so
    // callers must check before using either end.
    const auto mark = [&](std::size_t index, bool wanted) -> Ref<SceneObject> {
        if (!wanted || index >= room.connectPoints.size()) return nullptr;
        SceneObject& marker = InstantiateConnectPoint(room.connectPoints[index], matrix, parent);
        if (playMode) marker.GetInChildren<MeshRenderer>()->SetEnabled(false);
        return marker;
    };
    // Braces evaluate from left to right, so the entry's marker is made before the exit's.
    const EndMarkers markers{mark(0, shown.entry), mark(1, shown.exit)};
    // The spheres go under the tool itself, whatever `parent` is; DestroyDiamondSpheres looks for
    // them there.
    InstantiateDiamonSpheres(room.diamonds, matrix);
    return markers;
}

SceneObject& LevelRoomManager::InstantiateTile(const TrackTile& tile, const Mat4& matrix,
                                               SceneObject& parent) {
    SceneObject& object =
        levelController->trackTileObjectDictionary.at(tile.tileType).myList.at(0).Instantiate(&parent);
    const Vec3 scale = tile.scale * matrix.Scale();
    object.transform.SetLocal(matrix.Point(tile.position), matrix.Rotation() * Quat::Euler(tile.rotation),
                              scale);
    auto& component = *object.Get<TrackTileTypeComponent>();
    // The settings must be in place before TileName, which builds the name from the component.
    component.TakeSettingsOf(tile);
    component.OverrideSphereBounds = tile.OverrideSphereBounds;
    object.name = TileName(component);
    // True if any axis is negative: (1, -2, 1) negates to (-1, 2, -1), whose largest is 2. The
    // tile is kept all the same.
    if ((-scale).Largest() > 0) Log::Warning("Negative scale: {}", object.name);
    return object;
}

// DestroyAllChildrenObjectsWithDECname picks out scenery by the "-DEC" in this name, so the two
// must change together.
std::string LevelRoomManager::TileName(const TrackTileTypeComponent& tile) {
    return NameOf(tile.trackTileType) + (tile.tileRotateAroundPivot.IsApplyingTransformation() ? "-RP" : "") +
           (tile.tileRotateSelf.IsApplyingTransformation() ? "-RS" : "") +
           (IsDecorative(tile.tileMaterial) ? "-DEC" : "");
}

SceneObject& LevelRoomManager::InstantiateConnectPoint(const RoomConnectPoint& point, const Mat4& matrix,
                                                       SceneObject& parent) {
    SceneObject& marker = levelController->RoomConnectPointTemplate.Instantiate(&parent);
    marker.transform.SetPosition(matrix.Point(point.position));
    marker.transform.SetLocalRotation(matrix.Rotation() * Quat::Euler(point.rotation));
    return marker;
}

// The matrix moves the points but does not resize the spheres, whose size comes from
// diamondSphereScale alone.
void LevelRoomManager::InstantiateDiamonSpheres(std::span<const Vec3> points, const Mat4& matrix) {
    for (Vec3 point : points)
        diamondLowPolySphereTemplate.Instantiate(matrix.Point(point), {}, &GetObject())
            .transform.SetLocalScale(kOne * diamondSphereScale);
}

void LevelRoomManager::DestrAndInstantiateObjectsFromCollectionSO() {
    const LevelRoomSOListWeighted& entries = levelRoomSOCollectionToTraverse.levelRoomSOListWeighted;
    // Tested before the children are destroyed, so a bad index costs nothing. An empty collection
    // fails here even at index 0.
    if (LevelControllerRoomSOIndex < 0 || LevelControllerRoomSOIndex >= std::ssize(entries))
        throw std::out_of_range(fmt::format("LevelControllerRoomSOIndex: {} is not among the {} entries",
                                            LevelControllerRoomSOIndex, entries.size()));
    DestroyAllChildrenObjects();
    levelRoomSO = entries[LevelControllerRoomSOIndex].levelRoomSO;
    InstantiateObjectsFromRoomAsset();
}

void LevelRoomManager::DestrAndInstantiateObjectsFromNextCollectionSO() {
    // With three entries, index 2 becomes 3 and wraps to 0.
    if (++LevelControllerRoomSOIndex >= std::ssize(levelRoomSOCollectionToTraverse.levelRoomSOListWeighted))
        LevelControllerRoomSOIndex = 0;
    DestrAndInstantiateObjectsFromCollectionSO();
}

void LevelRoomManager::DestroyChildren(bool (*doomed)(const SceneObject&)) {
    // Runs backwards because destroying is immediate: the children still to be visited keep their
    // indexes. Only direct children are tested, and whatever hangs below a doomed one is not asked
    // about.
    for (int child = GetObject().ChildCount() - 1; child >= 0; --child)
        if (doomed(GetObject().Child(child))) GetObject().Child(child).DestroyNow();
}

void LevelRoomManager::DestroyAllChildrenObjects() {
    DestroyChildren([](const SceneObject&) { return true; });
}

void LevelRoomManager::DestroyAllChildrenObjectsWithDECname() {
    DestroyChildren([](const SceneObject& child) { return child.name.find("-DEC") != std::string::npos; });
}

void LevelRoomManager::DestroyDiamondSpheres() {
    DestroyChildren([](const SceneObject& child) { return child.tag == Tags::kDiamond; });
}

void LevelRoomManager::ConnectRoom(Vec3 position, Vec3 forward, const Transform& connectPoint,
                                   Transform& room) {
    // Turning comes first because it swings the connect point, which has to belong to the room, to
    // a new place. If the point then lies at z = -3 with the room at 0 and the target is z = 10,
    // the room moves to 13 and the point lands on 10.
    room.SetRotation(Quat::LookRotation(forward));
    room.SetPosition(room.Position() + position - connectPoint.Position());
}

}  // namespace vantoro
