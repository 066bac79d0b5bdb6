/*
 * Fills parallel per-vertex arrays and a triangle list with cubes, then turns them into a mesh for
 * the object's renderer. GenerateMesh clears the arrays, lays out the grid and goes down through
 * cube and triangle to AddTriangle. The builders append, so indices are offset by the vertices
 * already there. AddTriangleLowPolyStyle fills all the lists at once, while the other shape
 * builders leave some of them short.
 */
#include "presentation/meshes/tools/MeshGenerator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

constexpr Color32 kWhite32{255, 255, 255, 255};

// Corners 0 to 3 go round the top and 4 to 7 lie below them in the same order. Both tables that
// follow index into this one.
constexpr Vec3 kCornerSigns[] = {{-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1},
                                 {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}};
// Two for each face: the top, the bottom, +x, -x, +z and -z.
constexpr int kTriangles[][3] = {{0, 1, 2}, {0, 2, 3}, {6, 5, 4}, {7, 6, 4}, {2, 1, 5}, {2, 5, 6},
                                 {0, 7, 4}, {0, 3, 7}, {0, 5, 1}, {0, 4, 5}, {3, 2, 6}, {3, 6, 7}};
// The top, the bottom, +z, -z, +x and -x, an order that differs from the triangles' one. The
// corners go round so that the faces look outwards.
constexpr int kQuads[][4] = {{0, 1, 2, 3}, {7, 6, 5, 4}, {4, 5, 1, 0},
                             {3, 2, 6, 7}, {2, 1, 5, 6}, {3, 7, 4, 0}};

std::vector<Vec4> Channel(const std::vector<Vec3>& coordinates) {
    std::vector<Vec4> channel;
    for (Vec3 coordinate : coordinates) channel.push_back(WithW(coordinate, 0));
    return channel;
}

}  // namespace

// Clearing first lets it be called again without piling cubes up. The mesh gets copies, so the
// arrays still hold the geometry afterwards.
void MeshGenerator::GenerateMesh() {
    ClearDataArrays();
    AddSeaOfCubes(NumberOfCubes.x, NumberOfCubes.y);
    MeshData data{.name = "GeneratedMesh",
                  .vertices = vertices,
                  .colors = colors,
                  .uvs = {Channel(uvs), Channel(uvs2), Channel(uvs3)},
                  .subMeshes = {triangles}};
    data.RecalculateNormals();
    GetObject().GetOrAdd<MeshRenderer>().mesh = mesh = Mesh::Create(std::move(data));
}

void MeshGenerator::AddSeaOfCubes(int width, int height) {
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            // The whole-number halves keep the centres on multiples of the scale: a width of 5
            // runs from -2 to 2, a width of 4 from -2 to 1. Steps of one cube's size make
            // neighbours touch.
            const Vec3 centre{(i - width / 2) * CubeScale.x, 0, (j - height / 2) * CubeScale.z};
            AddCubeLowPolyStyle(centre, CubeScale, centre);
        }
}

// Corners are not shared between triangles, so a cube takes 36 vertices.
void MeshGenerator::AddCubeLowPolyStyle(Vec3 centre, Vec3 size, Vec3 coordinate) {
    const auto corner = [&](int number) { return centre + kCornerSigns[number] * size / 2; };
    for (const auto& [a, b, c] : kTriangles)
        AddTriangleLowPolyStyle(corner(a), corner(b), corner(c), coordinate, kWhite32);
}

void MeshGenerator::AddTriangleLowPolyStyle(Vec3 a, Vec3 b, Vec3 c, Vec3 coordinate, Color32 colour) {
    AddTriangle(a, b, c);
    // Rotating the corners gives a its b, b its c and c its a; the list after it rotates the other
    // way. Together with its own position, a vertex thus knows its whole triangle.
    uvs.insert(uvs.end(), {b, c, a});
    uvs2.insert(uvs2.end(), {c, a, b});
    uvs3.insert(uvs3.end(), 3, coordinate);
    colors.insert(colors.end(), 3, colour);
}

void MeshGenerator::AddCube(Vec3 centre, Vec3 size, Vec3 coordinate) {
    // Taken before the corners go in, since the quads count from it: with 8 vertices present, the
    // top becomes 8, 9, 10, 11.
    const int first = VertexCount();
    for (Vec3 signs : kCornerSigns) {
        vertices.push_back(centre + signs * size / 2);
        uvs.push_back(coordinate);
        colors.push_back(kWhite32);
    }
    for (const auto& [a, b, c, d] : kQuads) AddQuad(first + a, first + b, first + c, first + d);
}

// Splits along the diagonal from i2 to i4: 0, 1, 2, 3 gives the triangles 0, 1, 3 and 1, 2, 3.
void MeshGenerator::AddQuad(int i1, int i2, int i3, int i4) {
    triangles.insert(triangles.end(), {i1, i2, i4, i2, i3, i4});
}

void MeshGenerator::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The indices go first, while the vertex count still names the place where a will land. With
    // 10 vertices present they are 10, 11, 12 and 10, 12, 13.
    for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(VertexCount() + corner);
    vertices.insert(vertices.end(), {a, b, c, d});
}

void MeshGenerator::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    for (int corner : {0, 1, 2}) triangles.push_back(VertexCount() + corner);
    vertices.insert(vertices.end(), {a, b, c});
}

void MeshGenerator::ClearDataArrays() {
    for (auto* list : {&vertices, &uvs, &uvs2, &uvs3}) list->clear();
    colors.clear();
    triangles.clear();
}

}  // namespace vantoro
