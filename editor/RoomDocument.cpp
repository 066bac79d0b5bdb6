/*
 * Keeps the edited room as live objects under the tool's root, and converts it to and from room
 * text. Edits act on the objects themselves; Contents reads them back, and a difference from the
 * text that MarkSaved kept means unsaved changes. New, Open, Browse and Save therefore end their
 * changes to the room with MarkSaved. Connect points are known by their order among the root's
 * children: the first is the entry and the second the exit, which moves as road is laid or
 * deleted.
 */
#include "editor/RoomDocument.h"

#include <algorithm>

#include "core/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerVisualizeBounds.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/placement/RoomPlacement.h"
#include "track/rooms/RoomRules.h"
#include "track/rooms/shapes/TileShape.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/rooms/text/RoomText.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

constexpr float kMarkerPickRadius = 0.15f, kArrowPickRadius = 0.32f, kPickReach = 1000,
                kSamePlace = 0.01f;  // Tiles.
constexpr float kStepsPerTile = 10000, kStepsPerDegree = 1000;

void Round(Vec3& value, float stepsPerUnit) {
    // Adding 0 turns a negative zero, such as -0.00001 rounds to, into a plain 0.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::round(value[axis] * stepsPerUnit) / stepsPerUnit + 0.f;
}

void RoundPose(Vec3& position, Vec3& rotation) {
    Round(position, kStepsPerTile);
    Round(rotation, kStepsPerDegree);
    // Comes after the rounding, so that 359.9999 becomes 360 and then 0. The sign is kept: -90
    // stays -90.
    for (int axis = 0; axis < 3; ++axis) rotation[axis] = std::fmod(rotation[axis], 360.f);
}

/// Takes off the noise that poses gather in the hierarchy, so a room that is opened and saved stays the same.
void Tidy(LevelRoom& room) {
    for (TrackTile& tile : room.tiles) {
        RoundPose(tile.position, tile.rotation);
        Round(tile.scale, kStepsPerTile);
    }
    for (RoomConnectPoint& point : room.connectPoints) RoundPose(point.position, point.rotation);
    for (Vec3& place : room.diamonds) Round(place, kStepsPerTile);
}

/// Where a road tile is driven on to, and off.
std::pair<RoadFrame, RoadFrame> EndsOf(const TileShape& shape, bool backwards) {
    // Driven backwards, the tile is entered at its exit, so the ends swap and both frames are
    // turned round.
    if (backwards) return {shape.exit.Turned(), shape.entry.Turned()};
    return {shape.entry, shape.exit};
}

/// Where a click takes hold of a marker. A connect point's is its arrow, as two may share a place.
BoundingSphere Handle(const SceneObject& marker) {
    const Transform& pose = marker.transform;
    if (marker.tag == Tags::kDiamond) return {pose.Position(), kMarkerPickRadius};
    // The sphere lies ahead of the point. In a new room the entry and the exit share the origin
    // but face opposite ways, so their spheres, centred at z = -0.32 and 0.32, only touch.
    return {pose.Position() + pose.Forward() * kArrowPickRadius, kArrowPickRadius};
}

}  // namespace

RoomDocument::RoomDocument(LevelController& level) : level(level), tool(*level.levelRoomManager) { New(); }

LevelRoom& RoomDocument::Room() const { return tool.levelRoomSO->levelRoom; }

SceneObject& RoomDocument::Root() const { return tool.GetObject(); }

// Replaces the hierarchy but leaves the path and the saved state to the caller. An empty room
// places no objects.
void RoomDocument::Show(LevelRoom room) {
    tool.DestroyAllChildrenObjects();
    tool.ClearEdges();
    level.levelControllerVisualizeBounds->ClearVisualizationBounds();
    // A new asset, not a change to the old one, which others may share.
    tool.levelRoomSO = std::make_shared<LevelRoomSO>(LevelRoomSO{std::move(room)});
    if (!Room().tiles.empty()) tool.InstantiateObjectsFromRoomAsset();
}

void RoomDocument::New() {
    Show({});
    path.clear();
    // The entry must be made first, since order alone tells it from the exit. It faces backwards,
    // out of the room.
    tool.InstantiateConnectPoint({.rotation = {0, 180, 0}}, {}, Root());
    tool.InstantiateConnectPoint({}, {}, Root());
    MarkSaved();
}

void RoomDocument::Open() {
    if (path.empty()) throw std::runtime_error("Type the room's file first");
    // The file is read and parsed before Show runs, so one that fails leaves the present room as
    // it is.
    Show(RoomText::Read(Files::Read(path), path));
    MarkSaved();
}

std::string RoomDocument::Contents() const {
    LevelRoom room = tool.GetAllChildrenTiles();
    // These two settings have no object in the hierarchy, so they come from the room's asset.
    room.isSymmetrical = Room().isSymmetrical;
    room.minDifficulty = Room().minDifficulty;
    return RoomText::Write(room);
}

void RoomDocument::MarkSaved() {
    savedPath = path;
    savedContents = Contents();
}

void RoomDocument::Discarding(std::function<void()> step) {
    // With no objects under the root there is nothing to lose, even if the text differs from the
    // saved one.
    if (Root().ChildCount() == 0 || !HasUnsavedChanges()) return step();
    doubt = {"The room has changes that are not saved.", "Discard them", std::move(step)};
}

void RoomDocument::SaveCarefully() {
    // The room's own file and a new one are written at once.
    if (path == savedPath || !Files::Exists(path)) return Save();
    doubt = {path + " exists already.", "Replace it", [this] { Save(); }};
}

void RoomDocument::Save() {
    if (path.empty()) throw std::runtime_error("Give the room a file first");
    if (Root().ChildCount() == 0) throw std::runtime_error("There is nothing to save");
    // Comes before the hierarchy is read into the asset, so that the added tiles are saved as
    // well.
    CoverEnds();
    tool.ProcessChildObjectsToRoomAsset();
    Tidy(Room());
    const std::string text = RoomText::Write(Room());
    const LevelRoom readBack = RoomText::Read(text, path);  // Refuses what the game could not load.
    Files::WriteAtomically(path, text);
    MarkSaved();
    Log::Info("Saved {}", path);
    // Broken rules only warn: by now the file is written.
    for (const std::string& breach : RoomRules::Check(readBack, path)) Log::Warning("{}", breach);
}

// The room's sphere is made from its tiles' origins, and must reach the very ends of the road.
void RoomDocument::CoverEnds() {
    const LevelRoom room = tool.GetAllChildrenTiles();
    if (room.tiles.empty()) return;
    // An end at (3, 0, 0) whose nearest tile origin is (2, 0, 0) gets an empty tile of its own.
    // The next save finds that tile within 0.01 of the end and adds no other.
    for (const RoomConnectPoint& end : room.connectPoints) {
        const auto liesThere = [&](const TrackTile& tile) {
            return Distance(tile.position, end.position) < kSamePlace;
        };
        if (std::ranges::none_of(room.tiles, liesThere))
            tool.InstantiateTile({.tileType = TrackTileType::Empty, .position = end.position}, {}, Root());
    }
}

void RoomDocument::Browse(const std::string& collection, bool next) {
    tool.levelRoomSOCollectionToTraverse = RoomCollections::Load(collection);
    if (next)
        tool.DestrAndInstantiateObjectsFromNextCollectionSO();
    else
        tool.DestrAndInstantiateObjectsFromCollectionSO();
    // Read after the tool's step, as the path must be that of the entry now shown.
    path = Assets::Path(RoomCollections::AssetsOf(collection).at(tool.LevelControllerRoomSOIndex));
    tool.ClearEdges();
    MarkBounds();
    MarkSaved();
}

std::vector<SceneObject*> RoomDocument::ConnectPoints() const {
    std::vector<SceneObject*> points;
    for (int index = 0; index < Root().ChildCount(); ++index)
        if (Root().Child(index).tag == Tags::kRoomConnectPoint) points.push_back(&Root().Child(index));
    return points;
}

SceneObject& RoomDocument::ExitMarker() const {
    const std::vector<SceneObject*> points = ConnectPoints();
    if (points.size() < 2) throw std::runtime_error("The room has no exit: it needs two connect points");
    return *points[1];
}

void RoomDocument::LayRoad(TrackTileType type, bool backwards) {
    const TileShape& shape = TileShape::Of(type);
    if (shape.role != TileRole::Road) throw std::runtime_error(NameOf(type) + " is not a road");
    const auto [start, end] = EndsOf(shape, backwards);
    // Looked up before the tile is added, so a room without an exit throws and stays unchanged.
    Transform& exit = ExitMarker().transform;
    // The tile is placed so that its start meets the exit. With a straight from z = -0.5 to 0.5
    // and an unturned exit at z = 2, the tile lands at 2.5 and the exit moves on to 3.
    const PosRot pose =
        RoomPlacement::ConnectRoom({exit.Rotation(), exit.Position()}, {start.rotation, start.position});
    AddTile(type, pose.position);
    // AddTile sets no rotation, but it has just selected the new tile.
    selected->transform.SetRotation(pose.rotation);
    exit.SetPose(pose.position + pose.rotation * end.position, pose.rotation * end.rotation);
}

void RoomDocument::AddTile(TrackTileType type, Vec3 position) {
    const TrackTile tile{
        .tileType = type, .position = position, .tileMaterial = TileShape::Of(type).material};
    selected = tool.InstantiateTile(tile, {}, Root());
}

void RoomDocument::AddConnectPoint(Vec3 position) {
    selected = tool.InstantiateConnectPoint({position}, {}, Root());
}

void RoomDocument::AddDiamondMarker(Vec3 position) {
    tool.InstantiateDiamonSpheres({&position, 1});
    // The new marker is the root's last child.
    selected = Root().Child(Root().ChildCount() - 1);
}

void RoomDocument::DeleteSelected() {
    if (!selected) return;
    // Must come before the destruction, as it needs the tile's type and pose.
    if (const auto* tile = selected->Get<TrackTileTypeComponent>()) WithdrawExitFrom(*tile);
    selected->DestroyNow();
}

// The reverse of LayRoad. Which way the tile was laid is not stored, so both are tried: if one end
// lies at the exit, the exit goes back to the other. A tile from the middle of the road matches
// neither way and leaves the exit alone.
void RoomDocument::WithdrawExitFrom(const TrackTileTypeComponent& tile) {
    const TileShape& shape = TileShape::Of(tile.trackTileType);
    if (shape.role != TileRole::Road || ConnectPoints().size() < 2) return;
    const Transform& pose = tile.GetTransform();
    // The whole transform is applied, so the ends of a scaled tile are found too.
    const auto placeOf = [&](const RoadFrame& frame) { return pose.LocalToWorld().Point(frame.position); };
    Transform& exit = ExitMarker().transform;
    for (const auto& [start, end] : {EndsOf(shape, false), EndsOf(shape, true)})
        if (Distance(placeOf(end), exit.Position()) < kSamePlace)
            return exit.SetPose(placeOf(start), pose.Rotation() * start.rotation);
}

void RoomDocument::SelectAlong(const Ray& ray) {
    const auto hit = Physics::Raycast(ray, kPickReach, {.triggers = true});
    selected = hit ? &hit->collider->GetObject() : nullptr;
    // Markers compete with the collider's distance: one behind the tile loses, and one at the same
    // distance wins. Where the ray hits no collider, markers count up to the full reach.
    float nearest = hit ? hit->distance : kPickReach;
    for (int index = 0; index < Root().ChildCount(); ++index) {
        SceneObject& child = Root().Child(index);
        if (child.tag != Tags::kDiamond && child.tag != Tags::kRoomConnectPoint) continue;
        const auto distance = Handle(child).HitDistance(ray);
        if (!distance || *distance > nearest) continue;
        nearest = *distance;
        selected = child;
    }
}

void RoomDocument::RefreshTiles() {
    for (TrackTileTypeComponent* tile : Root().GetAllInChildren<TrackTileTypeComponent>()) {
        level.levelControllerMaterials->SetTileOpaque(*tile);
        tile->GetObject().name = LevelRoomManager::TileName(*tile);
    }
}

void RoomDocument::MarkBounds() {
    LevelControllerVisualizeBounds& markers = *level.levelControllerVisualizeBounds;
    // The old marks go before the checks, so a room without tiles or without an exit ends up with
    // none.
    markers.ClearVisualizationBounds();
    LevelRoom room = tool.GetAllChildrenTiles();
    if (room.tiles.empty() || room.connectPoints.size() < 2) return;
    // The sphere is worked out on a copy read from the hierarchy, so the room's asset does not
    // change.
    LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(room);
    markers.VisualizeSphereBoundsOfAddedRoom(
        {.LevelRoomSOIndex = tool.LevelControllerRoomSOIndex,
         .levelRoom = &room,
         .prevRoomConnectPointPosRot = {{}, room.connectPoints[0].position},
         .nextRoomConnectPointPosRot = {{}, room.connectPoints[1].position}});
}

}  // namespace vantoro
