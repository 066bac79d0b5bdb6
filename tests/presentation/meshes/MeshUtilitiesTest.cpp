/*
 * Checks vertex welding on hand-made meshes and on the cubes that a MeshGenerator builds. The
 * plain welding tests edit small arrays and compare the rewritten triangle indices. The cube tests
 * share one generator, which is configured, asked for its mesh data and then compared corner by
 * corner or welded as separate pieces.
 */
#include "presentation/meshes/tools/MeshUtilities.h"

#include <gmock/gmock.h>

#include "engine/render/resources/Mesh.h"
#include "presentation/meshes/tools/MeshGenerator.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(Welding, DoesNotCrossACellBorder) {
    // 0.95 lies nearer to 0.999 than to 1.001, but both are within the limit: 0.051 squared is
    // about 0.0026, below 0.01. With cells of size 1, 1.001 falls in the next cell, so index 3
    // becomes 1.
    MeshData mesh{.vertices = {{0, 0, 0}, {0.999f, 0, 0}, {1.001f, 0, 0}, {0.95f, 0, 0}},
                  .subMeshes = {{0, 2, 3}}};
    EXPECT_THROW(MeshUtilities::AutoWeld(mesh, 0.01f, 0), std::invalid_argument);
    MeshUtilities::AutoWeld(mesh, 0.01f, 1);  // A squared distance.
    EXPECT_EQ(mesh.vertices.size(), 3u);
    EXPECT_THAT(mesh.subMeshes.at(0), ElementsAre(0, 2, 1));
}

TEST(Welding, KeepsSeamsOfTextureAndColour) {
    std::vector<Vec3> vertices(4);
    // All four positions coincide, so only UV and colour can keep vertices apart. Vertex 1 differs
    // in UV and 2 in colour, while 3 is within tolerance of 0 and joins it.
    std::vector<Vec2> uvs{{0, 0}, {0, 0.5f}, {0, 0}, {0.005f, 0}};
    std::vector<Color32> colors{{1}, {1}, {2}, {1}};
    std::vector<int> triangles{1, 2, 3};
    MeshUtilities::Weld(vertices, triangles, uvs, &colors, 0.01f, 1);
    EXPECT_THAT(triangles, ElementsAre(1, 2, 0));
    // Without colours nothing separates vertex 2 from 0 any more.
    MeshUtilities::Weld(vertices, triangles, uvs, nullptr, 0.01f, 1);
    EXPECT_THAT(triangles, ElementsAre(1, 0, 0));
}

class Cubes : public EngineFixture {
protected:
    MeshData Generate(int alongX, int alongZ) {
        generator.NumberOfCubes = {alongX, alongZ};
        generator.GenerateMesh();
        return generator.mesh->GetData();
    }
    MeshGenerator& generator = SceneObject::Create("Cubes").Add<MeshGenerator>();
};

TEST_F(Cubes, FaceOutwardsAndKnowTheirNeighboursAndCentres) {
    generator.CubeScale = {2, 2, 2};
    const MeshData mesh = Generate(4, 5);
    ASSERT_EQ(mesh.vertices.size(), 20u * 36);
    // An even count sits off centre: four cubes of width 2 have centres at x = -4, -2, 0 and 2, so
    // they span -5 to 3, while five along z span -5 to 5.
    EXPECT_EQ(mesh.Bounds().min, (Vec3{-5, -1, -5}));
    EXPECT_EQ(mesh.Bounds().max, (Vec3{3, 1, 5}));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        ASSERT_FLOAT_EQ(Dot(mesh.normals[i], mesh.vertices[i] - mesh.uvs[2][i].Xyz()), 1);
        // The index steps round within one triangle: for i = 5 the next corner is 3 + 6 % 3 = 3,
        // and the one after it is 4.
        ASSERT_EQ(mesh.uvs[0][i].Xyz(), mesh.vertices[i / 3 * 3 + (i + 1) % 3]);
        ASSERT_EQ(mesh.uvs[1][i].Xyz(), mesh.vertices[i / 3 * 3 + (i + 2) % 3]);
    }
}

TEST_F(Cubes, WeldedAsPiecesKeepTheirCreasesAndStayApart) {
    // Two cubes keep 24 vertices each when faces stay creased, and 8 each when an angle of 181
    // smooths every edge. The larger distance also merges the four corners where the cubes touch:
    // 16 - 4 = 12.
    for (auto [angle, apart, vertices] : {std::tuple{10.f, 0.1f, 48u}, {181, 0.1f, 16u}, {181, 2, 12u}}) {
        MeshData mesh = Generate(2, 1);
        mesh.uvs[0] = mesh.uvs[2];
        MeshUtilities::WeldCombinedFractured(mesh, 0.01f, 0.1f, apart, angle, 10);
        EXPECT_EQ(mesh.vertices.size(), vertices);
        EXPECT_EQ(mesh.uvs[1].at(0).Xyz(), mesh.vertices[1]);
    }
}

}  // namespace
}  // namespace vantoro
