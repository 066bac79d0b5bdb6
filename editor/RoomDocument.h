#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "track/rooms/LevelRoom.h"

namespace vantoro {

class LevelController;
class LevelRoomManager;

/// The room being edited: the hierarchy under the room tool, the file it belongs to and what is selected.
/// What cannot be done throws, and changes nothing.
class RoomDocument {
public:
    explicit RoomDocument(LevelController& level);

    /// An empty room whose entry and exit lie at the origin.
    void New();
    void Open();
    /// Writes the hierarchy to `path`, and warns of every rule for rooms that it breaks.
    void Save();
    /// Shows an entry of one of the game's collections, by the tool's index.
    void Browse(const std::string& collection, bool next);

    /// Lays a road tile at the exit, and moves the exit to its far end. Backwards, a bend turns the other
    /// way.
    void LayRoad(TrackTileType type, bool backwards);
    // These add an object at a place, and select it.
    void AddTile(TrackTileType type, Vec3 position);
    void AddConnectPoint(Vec3 position);
    void AddDiamondMarker(Vec3 position);
    void DeleteSelected();
    /// Selects the marker or else the tile that the ray meets first, or nothing.
    void SelectAlong(const Ray& ray);

    /// Gives the tiles the materials and names that their settings ask for.
    void RefreshTiles();
    /// Marks the room's spheres as the bounds visualisation's switches say.
    void MarkBounds();

    LevelRoom& Room() const;
    SceneObject& Root() const;

    LevelController& level;
    LevelRoomManager& tool;
    std::string path;
    Ref<SceneObject> selected;

private:
    void Show(LevelRoom room);
    void CoverEnds();
    SceneObject& ExitMarker() const;
};

}  // namespace vantoro
