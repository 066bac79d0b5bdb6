/*
 * Cleans up mesh data through Welding and FracturedMeshes, and rewrites texture channels. The
 * three welders differ in their match rule and in what they carry over: each builds a Welding from
 * the old vertices, then applies it to the arrays it keeps. Array lengths are checked before
 * matching, and results replace the input once the steps that check indices are past.
 */
#include "presentation/meshes/tools/MeshUtilities.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "presentation/meshes/FracturedMeshes.h"
#include "presentation/meshes/Welding.h"

namespace vantoro::MeshUtilities {
namespace {

// Strictly less, so a distance of 0 matches nothing, not even vertices that coincide.
bool Within(float distance, Vec3 a, Vec3 b) { return (a - b).SqrLength() < distance * distance; }

// The match rules index these arrays by vertex number without a check, so this has to come before
// the welding.
template <class T>
void RequireForEach(const std::vector<Vec3>& vertices, const std::vector<T>& values, const char* what) {
    if (values.size() != vertices.size())
        throw std::invalid_argument(
            fmt::format("{} vertices have {} {}", vertices.size(), values.size(), what));
}

// Appends to channels 1 and 2 and reads the first sub-mesh alone, so it expects those channels
// empty and the triangles gathered in one list, as Bare leaves them.
void WriteNeighbours(MeshData& mesh) {
    std::vector<Vec3> next, previous;
    FracturedMeshes::WriteNeighVerticesToUVs(mesh.vertices, mesh.subMeshes[0], next, previous);
    for (Vec3 corner : next) mesh.uvs[1].push_back(WithW(corner, 0));
    for (Vec3 corner : previous) mesh.uvs[2].push_back(WithW(corner, 0));
}

}  // namespace

// The names count channels from 1, so UV2 is uvs[1] and UV3 is uvs[2]. What channel 2 held before
// is lost.
void ClearUV2andUV3CopyUVtoUV3(MeshData& mesh) {
    mesh.uvs[2] = std::exchange(mesh.uvs[0], {});
    mesh.uvs[1].clear();
}

void WriteVectorAlmostZeroToUV3(MeshData& mesh) {
    mesh.uvs[2].assign(mesh.vertices.size(), Vec4{1, 1, 1, 1} * 0.00001f);
}

void SimplifyMesh(MeshData& mesh, const std::function<void(const std::string& reason)>& onFailure) {
    FracturedMeshes::SimplifyRepeatedly(mesh, onFailure);
}

void SimplifyMesh(MeshData& mesh) {
    SimplifyMesh(mesh,
                 [](const std::string& reason) { Log::Error("Could not simplify mesh e: {}", reason); });
}

void AutoWeld(MeshData& mesh, float threshold, float bucketStep) {
    // The threshold is compared with a squared length as it stands, unlike in the other two
    // welders: to merge within 0.1, pass 0.01.
    const Welding welding(mesh.vertices, {bucketStep}, [&](int a, int b) {
        return (mesh.vertices[a] - mesh.vertices[b]).SqrLength() < threshold;
    });
    mesh = welding.Bare(mesh);
    // Bare drops the old normals, which no longer fit the merged vertices.
    mesh.RecalculateNormals();
}

void Weld(std::vector<Vec3>& oldVertices, std::vector<int>& oldTris, std::vector<Vec2>& uvs,
          std::vector<Color32>* colors, float threshold, float bucketStep) {
    RequireForEach(oldVertices, uvs, "texture coordinates");
    if (colors) RequireForEach(oldVertices, *colors, "colours");
    // Columns put vertices at different heights into one cell, and the distance test then tells
    // them apart. With a step of 1 and a box that starts at 0, the margin puts 0.99999 and 1.00001
    // both in cell 1, where a border at 1 would part them.
    const WeldGrid grid{.step = bucketStep, .margin = WeldGrid::kMargin, .columns = true};
    const Welding welding(oldVertices, grid, [&](int a, int b) {
        return Within(threshold, oldVertices[a], oldVertices[b]) &&
               std::abs(uvs[a].x - uvs[b].x) < threshold && std::abs(uvs[a].y - uvs[b].y) < threshold &&
               (!colors || (*colors)[a] == (*colors)[b]);
    });
    // Goes first because it throws on a bad index, and nothing has been changed yet.
    oldTris = welding.Renumbered(oldTris);
    oldVertices = welding.Kept(oldVertices);
    uvs = welding.Kept(uvs);
    if (colors) *colors = welding.Kept(*colors);
}

void WeldCombinedFractured(MeshData& mesh, float threshold, float uvThreshold, float shardThreshold,
                           float normalAngleThreshold, float bucketStep) {
    const std::vector<Vec4>& pivots = mesh.uvs[0];
    RequireForEach(mesh.vertices, pivots, "pivots");
    RequireForEach(mesh.vertices, mesh.normals, "normals");
    // The pivot's position tells pieces apart where they touch, since vertices of neighbouring
    // pieces may coincide. The normals keep the two sides of a sharp edge separate.
    const Welding welding(mesh.vertices, {bucketStep}, [&](int a, int b) {
        return Within(threshold, mesh.vertices[a], mesh.vertices[b]) &&
               std::abs(pivots[a].w - pivots[b].w) < uvThreshold &&
               Within(shardThreshold, pivots[a].Xyz(), pivots[b].Xyz()) &&
               Angle(mesh.normals[a], mesh.normals[b]) < normalAngleThreshold;
    });
    MeshData welded = welding.Bare(mesh);
    welded.uvs[0] = welding.Kept(pivots);
    welded.normals = welding.Kept(mesh.normals);
    // Has to follow the weld, because it works from the new positions and the renumbered
    // triangles.
    WriteNeighbours(welded);
    // Left to the end because `pivots` refers into the old mesh, and so that a failure before it
    // leaves that mesh as it was.
    mesh = std::move(welded);
}

}  // namespace vantoro::MeshUtilities
