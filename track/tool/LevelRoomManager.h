#pragma once

#include "engine/scene/Template.h"
#include "track/placement/TrackGenerator.h"
#include "track/tool/PlaceSearch.h"

namespace vantoro {

class LevelController;

/// The room-building tool. A room is built as tiles and markers under this object, which stands at the
/// origin, so one world unit is one tile here. The editor's buttons run it; the game reads only
/// diamondSphereScale. Showing adds to what is there, and destroying is immediate.
class LevelRoomManager : public Component {
public:
    using Collections = std::vector<LevelRoomSOCollection>;
    /// Which of a room's two connect points get a marker.
    struct Ends {
        bool entry = true, exit = true;
    };
    struct EndMarkers {
        Ref<SceneObject> entry, exit;
    };

    // From the hierarchy to a room.
    void ProcessChildObjectsToRoomAsset();
    /// The tiles, connect points and diamond places under the tool, depth first.
    LevelRoom GetAllChildrenTiles() const;

    // From a room to the hierarchy. In play mode the connect points are invisible.
    void InstantiateObjectsFromRoomAsset(bool playMode = false);
    EndMarkers InstantiateObjectsFromRoomAsset(const LevelRoom& room, const Mat4& matrix, SceneObject& parent,
                                               bool playMode, Ends shown);
    SceneObject& InstantiateTile(const TrackTile& tile, const Mat4& matrix, SceneObject& parent);
    SceneObject& InstantiateConnectPoint(const RoomConnectPoint& point, const Mat4& matrix,
                                         SceneObject& parent);
    void InstantiateDiamonSpheres(std::span<const Vec3> points, const Mat4& matrix = {});
    void DestrAndInstantiateObjectsFromCollectionSO();
    void DestrAndInstantiateObjectsFromNextCollectionSO();
    /// Its kind, then "-RP" if it circles a pivot, "-RS" if it spins and "-DEC" if it is scenery.
    static std::string TileName(const TrackTileTypeComponent& tile);

    void DestroyAllChildrenObjects();
    void DestroyAllChildrenObjectsWithDECname();
    void DestroyDiamondSpheres();

    /// Shows the sphere that the game gives levelRoomSO's room.
    void CalcSphereBounds();
    /// Turns `room` to look along `forward`, then moves it so that its `connectPoint` lies at `position`.
    static void ConnectRoom(Vec3 position, Vec3 forward, const Transform& connectPoint, Transform& room);

    /// Adds a marker at every place where a diamond can lie.
    void CalcDiamondPossiblePlaces();
    /// Keeps a random, well-spaced part of the diamond markers.
    void ChooseRandomDiamonds();
    void CalcEdgePossiblePlaces();
    void ClearEdges() { edgesArray.clear(); }

    /// Shows a chain of rooms from the generator.
    void GenerateAndInstantiateProcedural();
    /// Scatters rooms around the one in the hierarchy.
    void GenerateAndInstantiateDecorative();

    Ref<LevelController> levelController;
    Template diamondLowPolySphereTemplate, roomSphereTemplate;
    PlaceSearch::Progress onSearchProgress;

    std::shared_ptr<LevelRoomSO> levelRoomSO = std::make_shared<LevelRoomSO>();  ///< Being written or shown.
    LevelRoomSOCollection levelRoomSOCollectionToTraverse;
    int LevelControllerRoomSOIndex = 0;

    // The generated preview.
    Collections levelRoomSOCollections, levelRoomSOCollectionsInitial, levelRoomSOCollectionsFinal;
    int RoomsToAddForProceduralRoom = 5, TilesToAddForProceduralRoom = 5;
    int NumberOfAttemptsToPrepareSequenceOfRoom = 100, NumberOfAttemptsToPrepareSeparateRoom = 100;
    int NumberOfPastRoomsToCheckIntersections = 0;

    // The decorative preview.
    Collections levelRoomSOCollectionsDecorative;
    DecorativeScatter decorative;

    // Diamond places.
    RayGrid diamondGrid;
    float diamondSphereScale = 0.25f;  ///< A marker's diameter. The game's diamonds are sized from it.
    bool DiamondOnSelfRotate = false, DiamondOnPivotRotate = false;  ///< Search moving tiles too.

    // The pick.
    float diamondSphereScaleMultiplierToCheckOverlap = 2;
    bool useDiamondPercentToChoose = false, useDiamondNumberToChoose = false;
    float diamondPercentToChoose = 0;  ///< 0 to 1.
    int diamondNumberToChoose = 0;
    bool RandomizeSeed = false;
    int seed = 0;

    // Edge places.
    RayGrid edgeGrid;
    float edgeMinDistFromEachOther = 0.25f, edgeScaleTestOverlap = 0.25f;
    std::vector<Vec3> edgesArray;
    bool renderEdges = true;
    float edgeScaleRenderSphere = 0.05f;

private:
    void DestroyChildren(bool (*doomed)(const SceneObject&));
    std::vector<TrackTileTypeComponent*> TilesToSearch() const;
    std::vector<Vec3> DiamondMarkerPlaces() const;
};

}  // namespace vantoro
