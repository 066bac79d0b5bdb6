/*
 * Searches a room's tiles for places where diamonds and edges can go, and thins the diamonds down
 * to a random choice. Both searches take their tiles from TilesToSearch; diamond places become
 * objects in the scene, while edge places are kept in edgesArray. ChooseRandomDiamonds reads the
 * children tagged kDiamond rather than a stored search result, so those markers must be in place
 * before it runs.
 */
#include "core/Layers.h"
#include "engine/base/Log.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/placement/SpacedPoints.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

constexpr int kDrawsForEachCandidate = 20;

bool IsDrivenOn(TrackTileMaterial material) {
    return material == TrackTileMaterial::DefaultAvoidFracture ||
           material == TrackTileMaterial::GlowingAvoidFracture;
}

}  // namespace

std::vector<TrackTileTypeComponent*> LevelRoomManager::TilesToSearch() const {
    std::vector<TrackTileTypeComponent*> tiles;
    for (int index = 0; index < GetObject().ChildCount(); ++index) {
        const SceneObject& child = GetObject().Child(index);
        auto* tile = child.Get<TrackTileTypeComponent>();
        // The null test comes first because the later tests read the tile.
        if (!tile || child.tag == Tags::kRoomConnectPoint || !IsDrivenOn(tile->tileMaterial)) continue;
        // A tile that turns both round a pivot and round itself needs both flags, since either
        // test alone drops it.
        if (tile->tileRotateAroundPivot.IsApplyingTransformation() && !DiamondOnPivotRotate) continue;
        if (tile->tileRotateSelf.IsApplyingTransformation() && !DiamondOnSelfRotate) continue;
        tiles.push_back(tile);
    }
    return tiles;
}

void LevelRoomManager::CalcDiamondPossiblePlaces() {
    const auto [places, iterCount] =
        PlaceSearch::Surfaces(TilesToSearch(), diamondGrid, diamondSphereScale / 2, onSearchProgress);
    Log::Info("diamonds.length: {} iterCount: {}", places.size(), iterCount);
    InstantiateDiamonSpheres(places);
}

void LevelRoomManager::CalcEdgePossiblePlaces() {
    const auto [places, iterCount] = PlaceSearch::Edges(TilesToSearch(), edgeGrid, edgeScaleTestOverlap / 2,
                                                        edgeMinDistFromEachOther, onSearchProgress);
    Log::Info("edges.length: {} iterCount: {}", places.size(), iterCount);
    edgesArray = places;
}

std::vector<Vec3> LevelRoomManager::DiamondMarkerPlaces() const {
    std::vector<Vec3> places;
    for (int index = 0; index < GetObject().ChildCount(); ++index)
        if (const SceneObject& child = GetObject().Child(index); child.tag == Tags::kDiamond)
            places.push_back(child.transform.Position());
    return places;
}

void LevelRoomManager::ChooseRandomDiamonds() {
    // Equal flags mean both or neither. With both set the percentage wins below; with neither the
    // method stops before it touches a marker.
    if (useDiamondPercentToChoose == useDiamondNumberToChoose)
        Log::Warning("Choose either percent or number of diamonds");
    if (RandomizeSeed) seed = Random::Shared().Range(INT_MIN, INT_MAX);
    Random::Shared().Seed(seed);
    if (!useDiamondPercentToChoose && !useDiamondNumberToChoose) return Log::Error("error");

    // The positions are copied out before the markers are destroyed, as they are the only source
    // of candidates.
    const std::vector<Vec3> candidates = DiamondMarkerPlaces();
    const int count = std::ssize(candidates);
    // The cast rounds down: 0.5 of 7 candidates gives 3.
    const int share = static_cast<int>(Clamp01(diamondPercentToChoose) * static_cast<float>(count));
    std::vector<Vec3> chosen;
    // The limit on draws grows with the candidates, so 50 of them allow 1000.
    SpacedPoints::Choose(candidates, useDiamondPercentToChoose ? share : diamondNumberToChoose,
                         kDrawsForEachCandidate * count,
                         diamondSphereScaleMultiplierToCheckOverlap * diamondSphereScale / 2, chosen);
    DestroyDiamondSpheres();
    InstantiateDiamonSpheres(chosen);
    Log::Info("diamondsChosen: {}", chosen.size());
}

}  // namespace vantoro
