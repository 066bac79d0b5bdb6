#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "track/rooms/LevelRoom.h"

namespace vantoro {

class LevelController;
class LevelRoomManager;
class TrackTileTypeComponent;

/// The room being edited: the hierarchy under the room tool, the file it belongs to and what is selected.
/// What cannot be done throws, and changes nothing.
class RoomDocument {
public:
    /// A step that would lose work, held back until the user agrees to it.
    struct Doubt {
        std::string question;
        const char* agreement;  ///< The button's label.
        std::function<void()> step;
    };

    explicit RoomDocument(LevelController& level);

    bool HasUnsavedChanges() const { return Contents() != savedContents; }
    /// Takes a step that does away with the room: at once if it is saved, else as a doubt.
    void Discarding(std::function<void()> step);

    /// An empty room whose entry and exit lie at the origin.
    void New();
    void Open();
    /// Writes the hierarchy to `path`, and warns of every rule for rooms that it breaks.
    void Save();
    /// The same, but as a doubt if that would replace a file other than the room's own.
    void SaveCarefully();
    /// Shows an entry of one of the game's collections, by the tool's index.
    void Browse(const std::string& collection, bool next);

    /// Lays a road tile at the exit, and moves the exit to its far end. Backwards, a bend turns the other
    /// way.
    void LayRoad(TrackTileType type, bool backwards);
    // These add an object at a place, and select it.
    void AddTile(TrackTileType type, Vec3 position);
    void AddConnectPoint(Vec3 position);
    void AddDiamondMarker(Vec3 position);
    /// Deleting the road tile that ends at the exit moves the exit back to its other end.
    void DeleteSelected();
    /// Selects the marker or else the tile that the ray meets first, or nothing.
    void SelectAlong(const Ray& ray);

    /// Gives the tiles the materials and names that their settings ask for.
    void RefreshTiles();
    /// Marks the room's spheres as the bounds visualisation's switches say.
    void MarkBounds();

    /// The entry, the exit and any further connect points.
    std::vector<SceneObject*> ConnectPoints() const;
    /// The second connect point; a room without one throws.
    SceneObject& ExitMarker() const;
    LevelRoom& Room() const;
    SceneObject& Root() const;

    LevelController& level;
    LevelRoomManager& tool;
    std::string path;
    Ref<SceneObject> selected;
    std::optional<Doubt> doubt;

private:
    void Show(LevelRoom room);
    void CoverEnds();
    void WithdrawExitFrom(const TrackTileTypeComponent& tile);
    /// The hierarchy and the room's settings, as a file would hold them.
    std::string Contents() const;
    void MarkSaved();

    std::string savedPath, savedContents;
};

}  // namespace vantoro
