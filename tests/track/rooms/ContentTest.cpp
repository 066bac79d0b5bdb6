/*
 * Checks the shipped tile meshes and room collections rather than any running game. The mesh tests
 * load the assets that a tile shape names and compare their triangles with the lanes, the extent
 * and the role that the same shape declares. The remaining tests load the collections and look at
 * the tile kinds, diamonds and identifiers in them. A failure therefore points at content that
 * disagrees with its description.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/MeshData.h"
#include "track/rooms/shapes/TileShape.h"
#include "track/rooms/text/RoomCollections.h"

namespace vantoro {
namespace {

std::vector<const TileShape*> ShapesWithMeshes() {
    std::vector<const TileShape*> shapes;
    // Counting starts at 1, so the kind with the value 0 is in none of the checks below.
    for (int kind = 1; kind < kTrackTileTypeCount; ++kind)
        shapes.push_back(&TileShape::Of(TrackTileType{kind}));
    return shapes;
}

// Visits the triangles of the first submesh only. The index of the first corner is passed along so
// that a visitor can look up other data of that vertex, such as its texture coordinates.
template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    const std::vector<int>& indices = mesh.subMeshes.at(0);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        visit(mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]],
              indices[i]);
}

/// Whether a face that looks up at the frame lies within a tenth of a unit of the point.
bool HasSurfaceAt(const MeshData& mesh, Vec3 point, Vec3 up) {
    bool found = false;
    ForEachTriangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c, int) {
        // The factor changes the length and not the direction: it lifts the very short cross
        // product of a tiny triangle before it is normalised.
        const Vec3 normal = (Cross(b - a, c - a) * 1e4f).Normalized();
        const auto within = [&](Vec3 from, Vec3 to) {
            // Positive on the inner side of an edge. The small negative allowance lets a point
            // exactly on an edge shared by two triangles count, so no seam appears between them.
            return Dot(Cross(to - from, point - from), normal) > -1e-4f;
        };
        found |= std::abs(Dot(point - a, normal)) < 0.007f && Dot(normal, up) > 0.8f && within(a, b) &&
                 within(b, c) && within(c, a);
    });
    return found;
}

TEST(BakedTiles, RoadsAreDrawnAndSolidWhereTheirLanesRun) {
    for (const TileShape* shape : ShapesWithMeshes()) {
        if (shape->role != TileRole::Road) continue;
        for (const std::string& asset : {shape->MeshAsset(), shape->ColliderAsset()}) {
            // The drawn mesh and the collider are tested with the same points, so a road that can
            // be seen but not driven on fails, and so does the reverse.
            const MeshData mesh = MeshData::Load(asset);
            for (const Route& lane : shape->lanes)
                for (float distance = 0.01f; distance < lane.Length(); distance += 0.19f)
                    for (float across : {-0.8f, 0.1f, 0.8f}) {
                        const RoadFrame frame = lane.At(distance);
                        EXPECT_TRUE(
                            HasSurfaceAt(mesh, frame.Point({across * frame.halfWidth, 0, 0}), frame.Up()))
                            << asset << " at " << distance << ", " << across;
                    }
        }
    }
}

TEST(BakedTiles, EveryShardIsClosedAndFacesOutwards) {
    for (const TileShape* shape : ShapesWithMeshes()) {
        const MeshData mesh = MeshData::Load(shape->MeshAsset());
        ASSERT_EQ(mesh.uvs[0].size(), mesh.vertices.size());
        // The faces of a closed body cancel out, and enclose a positive volume.
        struct Sums {
            Vec3 area;
            float volume = 0, innerFaces = 0;
        };
        std::map<std::array<float, 3>, Sums> shards;
        ForEachTriangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c, int vertex) {
            // The third texture channel holds the shard's pivot in xyz and a mark for inner faces
            // in w. Triangles are grouped by the exact pivot values, so all vertices of a shard
            // must carry identical ones.
            const Vec4 pivot = mesh.uvs[2][vertex];
            Sums& sums = shards[{pivot.x, pivot.y, pivot.z}];
            sums.area += Cross(b - a, c - a);
            // Summed over a closed body this is six times its volume, and it is positive when the
            // triangles face outwards. Reversed winding makes it negative.
            sums.volume += Dot(a - pivot.Xyz(), Cross(b - a, c - a));
            sums.innerFaces += pivot.w;
        });
        EXPECT_TRUE(shards.size() > 1 || shape->type == TrackTileType::Diamond) << mesh.name;
        for (const auto& [pivot, sums] : shards) {
            EXPECT_LT(sums.area.Length(), 0.002f) << mesh.name;
            EXPECT_GT(sums.volume, 0) << mesh.name;
            EXPECT_TRUE(sums.innerFaces > 0 || shape->role != TileRole::Road) << mesh.name;
        }
    }
}

TEST(BakedTiles, SolidsKeepInsideTheirExtent) {
    for (const TileShape* shape : ShapesWithMeshes()) {
        if (shape->role != TileRole::Solid) continue;
        const BoundingBox box = MeshData::Load(shape->ColliderAsset()).Bounds();
        // Measures the larger overhang beyond either end of the extent. A collider smaller than
        // its extent passes.
        EXPECT_LT(Max(box.max - shape->extent.max, shape->extent.min - box.min).Largest(), 0.001f)
            << NameOf(shape->type);
    }
}

TEST(Rooms, UseEveryTileKindAndOfferDiamonds) {
    std::set<TrackTileType> used{TrackTileType::Diamond};  // The generator lays these.
    for (const char* name :
         {RoomCollections::kInitial, RoomCollections::kPossible, RoomCollections::kChapter1})
        for (const LevelRoomSOWeighted& entry : RoomCollections::Load(name).levelRoomSOListWeighted) {
            const LevelRoom& room = entry.levelRoomSO->levelRoom;
            for (const TrackTile& tile : room.tiles) used.insert(tile.tileType);
            // This compares addresses, not text, which works because the loop takes its names from
            // the same constants.
            if (name == RoomCollections::kPossible) {
                EXPECT_GE(room.diamonds.size(), 6u) << entry.name;
            }
        }
    for (const TileShape* shape : ShapesWithMeshes())
        EXPECT_TRUE(used.contains(shape->type)) << NameOf(shape->type);
}

TEST(Levels, KeepDistinctIdentifiersFromOneStartToTheNext) {
    std::set<std::string> guids;
    for (int start = 0; start < 2; ++start)
        for (const LevelRoomSOWeighted& level :
             RoomCollections::Load(RoomCollections::kChapter1).levelRoomSOListWeighted)
            guids.insert(level.guid);
    // Two loads feed one set. With 10 assets, identifiers made afresh at each start would give 20
    // entries, and two levels sharing one would give 9.
    EXPECT_EQ(guids.size(), RoomCollections::AssetsOf(RoomCollections::kChapter1).size());
}

}  // namespace
}  // namespace vantoro
