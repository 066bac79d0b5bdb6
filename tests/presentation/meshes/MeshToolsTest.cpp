/*
 * Checks the tools that simplify, clean up and combine meshes, on small shapes whose results can
 * be counted by hand. The builders at the top make a sheet, a square and a sliver with normals.
 * The later tests hang such pieces under one model, let the combiner merge them, and read back the
 * merged mesh or the errors it logged.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "presentation/meshes/CombineMeshFracturedParts.h"
#include "presentation/meshes/MeshColliderTools.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MeshData Shaded(std::vector<Vec3> vertices, std::vector<std::vector<int>> subMeshes) {
    MeshData mesh{.vertices = std::move(vertices), .subMeshes = std::move(subMeshes)};
    mesh.RecalculateNormals();
    return mesh;
}

/// Four by four squares facing up, folded upwards by `fold` from x = 2 on.
MeshData Sheet(float fold) {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (int z = 0; z < 5; ++z)
        for (int x = 0; x < 5; ++x) {
            const int i = z * 5 + x;
            vertices.push_back({float(x), std::max(0, x - 2) * fold, float(z)});
            // A row has five vertices, so i + 5 is the same x one row on. The square at x = 1, z =
            // 0 becomes the triangles 1, 6, 7 and 1, 7, 2. The last row and column start no
            // square, which leaves 32 triangles on 25 vertices.
            if (x < 4 && z < 4) triangles.insert(triangles.end(), {i, i + 5, i + 6, i, i + 6, i + 1});
        }
    MeshData mesh = Shaded(vertices, {triangles});
    // Each vertex carries its own position here, so a survivor can be checked against its
    // coordinates even after the vertices are renumbered.
    for (Vec3 vertex : vertices) mesh.uvs[1].push_back(WithW(vertex, 7));
    return mesh;
}

MeshData Square() { return Shaded({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {{0, 1, 2, 0, 2, 3}}); }

/// A sliver so thin that its corners pass for points of a straight line.
MeshData Sliver(float height) { return Shaded({{0, 0, 0}, {1, 0, height}, {2, 0, 0}}, {{0, 1, 2}}); }

// The area is signed: a triangle facing up adds to it and one facing down takes away. A sheet of
// four by four therefore gives 16, folded or not, only if no triangle is lost or flipped.
float AreaSeenFromAbove(const MeshData& mesh) {
    float area = 0;
    const std::vector<int>& t = mesh.subMeshes.at(0);
    for (std::size_t i = 0; i < t.size(); i += 3)
        area += Cross(mesh.vertices[t[i + 1]] - mesh.vertices[t[i]],
                      mesh.vertices[t[i + 2]] - mesh.vertices[t[i]])
                    .y /
                2;
    return area;
}

TEST(MeshSimplifier, KeepsOnlyTheCornersWithTheirWindingAndCoordinates) {
    // A flat sheet needs its four corners; a folded one also needs the two ends of the crease.
    for (auto [fold, corners] : {std::pair{0.f, 4u}, {1.f, 6u}}) {
        MeshData mesh = Sheet(fold);
        EXPECT_TRUE(MeshColliderTools::Simplify(mesh));
        ASSERT_EQ(mesh.vertices.size(), corners);
        EXPECT_FLOAT_EQ(AreaSeenFromAbove(mesh), 16);
        for (std::size_t i = 0; i < corners; ++i) EXPECT_EQ(mesh.uvs[1][i], WithW(mesh.vertices[i], 7));
        EXPECT_FALSE(MeshColliderTools::Simplify(mesh));
    }
}

TEST(MeshSimplifier, KeepsTheCreaseOfAVerySmallMesh) {
    MeshData mesh = Sheet(1);
    for (Vec3& vertex : mesh.vertices) vertex *= 0.001f;
    MeshColliderTools::Simplify(mesh);
    EXPECT_EQ(mesh.vertices.size(), 6u);
}

TEST(MeshSimplifier, LeavesAMeshItCannotHandleAsItWas) {
    MeshData sliver = Sliver(0.0001f), bare = Sheet(0);
    bare.normals.clear();
    EXPECT_THAT([&] { MeshColliderTools::Simplify(sliver); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Collapsing an edge with only 1 face into another. This is not supported.\n"
                    "(0.0, 0.0, 0.0) <--> (2.0, 0.0, 0.0)"));
    EXPECT_ANY_THROW(MeshColliderTools::Simplify(bare));
    // A failed call must not leave a mesh half simplified, so both still have all their vertices.
    EXPECT_EQ(sliver.vertices.size(), 3u);
    EXPECT_EQ(bare.vertices.size(), 25u);
}

TEST(MeshCleanUp, SnapsUnsharesAndWelds) {
    MeshData points{.vertices = {{0.74f, 0.76f, 0.25f}}};
    // With a step of 0.5, 0.74 is 1.48 steps and goes to 1, 0.76 is 1.52 steps and goes to 2.
    // Exactly half a step, 0.25, goes down to 0.
    MeshColliderTools::SnapToGrid(points, 0.5f);
    EXPECT_EQ(points.vertices[0], (Vec3{0.5f, 1, 0}));

    MeshData mesh = Sheet(0);
    MeshColliderTools::PrepareMeshLowPoly(mesh);
    // No corner is shared any more: 32 triangles of three corners make 96. Welding then finds the
    // 25 positions again.
    EXPECT_EQ(mesh.vertices.size(), 96u);
    MeshColliderTools::Weld(mesh, 0, 2);
    EXPECT_EQ(mesh.vertices.size(), 25u);
    EXPECT_FLOAT_EQ(AreaSeenFromAbove(mesh), 16);
}

TEST(FracturedMeshes, WriteEachVertexsNeighbours) {
    MeshData mesh = Square();
    std::vector<Vec3> next, afterNext;
    FracturedMeshes::WriteNeighVerticesToUVs(mesh.vertices, mesh.subMeshes[0], next, afterNext);
    const std::vector<Vec3> v = mesh.vertices;
    // Corners 0 and 2 belong to both triangles and keep the neighbours from the first, 0, 1, 2.
    // Corner 3 is only in the second, where 0 follows it and then 2.
    EXPECT_THAT(next, ElementsAre(v[1], v[2], v[0], v[0]));
    EXPECT_THAT(afterNext, ElementsAre(v[2], v[0], v[1], v[2]));

    std::vector<Vec4> uvs{{5}, {6}, {7}, {8}};
    next = afterNext = {};
    FracturedMeshes::PrepareMeshLowPolyAndWriteNeighVerticesToUVs(mesh.vertices, mesh.subMeshes[0], uvs, next,
                                                                  afterNext);
    EXPECT_THAT(next, ElementsAre(v[1], v[2], v[0], v[2], v[3], v[0]));
    // Both triangles start at corner 0, and all six new vertices take its value, 5.
    EXPECT_EQ(uvs, std::vector<Vec4>(6, {5}));
}

class Combiner : public EngineFixture {
protected:
    Combiner() { combiner.Reset(); }
    Transform& AddPiece(MeshData mesh) {
        SceneObject& piece = model.AddChild("Piece");
        piece.Add<MeshRenderer>(Mesh::Create(std::move(mesh)), nullptr);
        return piece.transform;
    }
    const MeshData& Shown() { return model.Get<MeshRenderer>()->mesh->GetData(); }

    SceneObject& model = SceneObject::Create("Model");
    // Its initialiser uses the model, so it has to be declared after it.
    CombineMeshFracturedParts& combiner = model.Add<CombineMeshFracturedParts>();
};

TEST_F(Combiner, MergesPreparedPiecesWithTheirPivotsAndInnerFaces) {
    AddPiece(Sheet(0));
    model.AddChild("No mesh");
    AddPiece(
        Shaded({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}, {3, 4, 5}}))
        .SetLocal({10, 0, 0}, Quat::Euler({0, 90, 0}), kOne * 2);
    AddPiece(Sliver(0.002f));  // Only a stricter tolerance gets past it.
    combiner.PrepareAllChildrenByCombiningSubmeshesAndSimplifying();
    combiner.AddAllChildrenToObjMeshArray();
    RunFrames();

    const MeshData& mesh = Shown();
    // The sheet shrinks to 4 vertices, the two triangles bring 6 and the sliver 3. The second
    // piece thus begins at 4, and its vertex (0, 0, 1), doubled, turned to the right and moved by
    // 10, is number 5 at x = 12.
    ASSERT_EQ(mesh.vertices.size(), 13u);
    EXPECT_EQ(mesh.vertices[5], (Vec3{12, 0, 0}));
    EXPECT_EQ(mesh.normals[7], -kForward);
    EXPECT_EQ(mesh.uvs[2][0], Vec4{});
    EXPECT_EQ(mesh.uvs[2][6], (Vec4{10, 0, 0, 0}));
    // The first three numbers are the piece's pivot; the last is 1 for vertices of its second
    // sub-mesh and 0 for the first.
    EXPECT_EQ(mesh.uvs[2][7], (Vec4{10, 0, 0, 1}));
    // The sheet fills the first six indices, so this is the second piece's index 0, shifted by 4.
    EXPECT_EQ(mesh.subMeshes.at(0).at(6), 4);
    EXPECT_TRUE(Logged("CombinedMesh.bounds.center: (6.0, 1.0, 1.0)"));
}

TEST_F(Combiner, KeepsTwoSubMeshesAndReportsWhatItDrops) {
    AddPiece(Sheet(0));
    AddPiece(Shaded(Square().vertices, {{}, {0, 1, 2}, {0, 2, 3}}));
    combiner.AddAllChildrenToObjMeshArray();
    combiner.CombineMeshes();

    // Indices are shifted by the sheet's 25 vertices. Coordinates that only the sheet has cover 25
    // of 29 vertices, so they are dropped and reported.
    EXPECT_THAT(Shown().subMeshes.at(1), ElementsAre(25, 26, 27));
    EXPECT_TRUE(Shown().uvs[1].empty());
    const auto tooMany = HasSubstr("subMeshCount: 3 which is more than 2");
    EXPECT_THAT(TakeErrors(), ElementsAre(tooMany, tooMany, tooMany, "vertices.count: 29uvs2.count: 25"));
}

TEST_F(Combiner, ReportsAPieceThatCannotBeSimplified) {
    // With no height at all, the sliver defeats the stricter tolerance too.
    AddPiece(Sliver(0));
    combiner.PrepareAllChildrenByCombiningSubmeshesAndSimplifying();
    EXPECT_THAT(TakeErrors(), testing::Contains("Could not simplify mesh"));
}

}  // namespace
}  // namespace vantoro
