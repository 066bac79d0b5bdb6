/*
 * Builds merged meshes by appending piece after piece, with indices shifted by the number of
 * vertices already there. CombineSubmeshesIntoOne and SimplifyRepeatedly prepare single pieces;
 * the w marker that the former writes is carried over by CombineFracturedMeshes, while
 * CombineMeshes clears w in channels 1 and 2. The last two functions store the other corners of a
 * vertex's triangle as extra coordinates.
 */
#include "presentation/meshes/FracturedMeshes.h"

#include <utility>

#include "engine/base/Log.h"
#include "presentation/meshes/MeshColliderTools.h"

namespace vantoro::FracturedMeshes {
namespace {

using MeshColliderTools::AllTriangles;

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

void AppendIndices(std::vector<int>& to, const std::vector<int>& indices, std::size_t base) {
    for (int index : indices) to.push_back(index + static_cast<int>(base));
}

// Scales, then turns, then moves: with scale 2 and no rotation, the vertex (1, 0, 0) of a piece at
// (5, 0, 0) lands at (7, 0, 0). The vertex count grows here, so a piece's indices have to be
// appended first.
void AppendVertices(MeshData& to, const Piece& piece) {
    for (Vec3 vertex : piece.mesh->vertices)
        to.vertices.push_back(piece.position + piece.rotation * (vertex * piece.scale));
    Append(to.normals, piece.mesh->normals);
}

void AppendTwoSubMeshes(MeshData& to, const MeshData& piece) {
    for (std::size_t s = 0; s < piece.subMeshes.size(); ++s) {
        if (s < 2)
            AppendIndices(to.subMeshes[s], piece.subMeshes[s], to.vertices.size());
        else
            for (std::size_t i = 0; i < piece.subMeshes[s].size(); ++i)
                Log::Error("subMeshCount: {} which is more than 2. Not supported currently",
                           piece.subMeshes.size());
    }
}

template <class T>
void DropUnlessComplete(std::vector<T>& values, const MeshData& mesh, const char* label) {
    // If only the first of two pieces with 4 and 3 vertices has normals, there are 4 for 7
    // vertices, and values no longer line up with vertices in general. An empty list just means
    // that no piece had any.
    if (values.empty() || values.size() == mesh.vertices.size()) return;
    Log::Error("vertices.count: {}{}.count: {}", mesh.vertices.size(), label, values.size());
    values.clear();
}

void LogBounds(const MeshData& mesh) {
    const BoundingBox bounds = mesh.Bounds();
    Log::Info("CombinedMesh.bounds.center: {}", MeshColliderTools::Describe(bounds.Center()));
    Log::Info("CombinedMesh.bounds.extents: {}", MeshColliderTools::Describe(bounds.Extents()));
}

/// Returns whether the mesh changed.
bool SimplifyOnce(MeshData& mesh, const OnFailure& onFailure) {
    std::string failure;
    for (double threshold : {0.01, 0.001, 1e-8}) {
        // The tolerance is shared state, so Simplify gets false to keep it from putting the
        // default back. A throw leaves the mesh untouched, so each retry starts from the same one.
        MeshColliderTools::IsParallelThreshold = threshold;
        try {
            return MeshColliderTools::Simplify(mesh, false);
        } catch (const std::exception& error) {
            // A sliver passed for a straight crease; a stricter tolerance tells them apart.
            failure = error.what();
        }
    }
    onFailure(failure);
    return false;
}

}  // namespace

MeshData CombineFracturedMeshes(std::span<const Piece> pieces, int uvChannelNum) {
    MeshData combined{.name = "Combined Fr Mesh", .subMeshes = {{}}};
    for (const Piece& piece : pieces) {
        AppendIndices(combined.subMeshes[0], AllTriangles(*piece.mesh), combined.vertices.size());
        AppendVertices(combined, piece);
        const std::vector<Vec4>& markers = piece.mesh->uvs.at(uvChannelNum);
        // Counts vertices, not markers, so the channel ends up as long as the vertex list even
        // where a piece has no markers.
        for (std::size_t i = 0; i < piece.mesh->vertices.size(); ++i)
            combined.uvs[uvChannelNum].push_back(
                WithW(piece.position, i < markers.size() ? markers[i].w : 0));
    }
    DropUnlessComplete(combined.normals, combined, "normals");
    LogBounds(combined);
    return combined;
}

MeshData CombineMeshes(std::span<const Piece> pieces) {
    MeshData combined{.name = "Combined Mesh", .subMeshes = {{}, {}}};
    for (const Piece& piece : pieces) {
        AppendTwoSubMeshes(combined, *piece.mesh);
        AppendVertices(combined, piece);
        Append(combined.uvs[0], piece.mesh->uvs[0]);
        for (int channel : {1, 2})
            for (Vec4 uv : piece.mesh->uvs[channel]) combined.uvs[channel].push_back(WithW(uv.Xyz(), 0));
    }
    if (combined.subMeshes[1].empty()) combined.subMeshes.pop_back();
    LogBounds(combined);
    DropUnlessComplete(combined.normals, combined, "normals");
    for (auto [channel, label] : {std::pair{0, "uvs"}, {1, "uvs2"}, {2, "uvs3"}})
        DropUnlessComplete(combined.uvs[channel], combined, label);
    return combined;
}

MeshData CombineSubmeshesIntoOne(const MeshData& mesh, int uvChannelNum) {
    // A mesh with one sub-mesh comes back whole, with its channels and markers as they were.
    if (mesh.subMeshes.size() <= 1) return mesh;
    MeshData one{.name = mesh.name,
                 .vertices = mesh.vertices,
                 .normals = mesh.normals,
                 .subMeshes = {AllTriangles(mesh)}};
    std::vector<Vec4>& markers = one.uvs.at(uvChannelNum) = mesh.uvs.at(uvChannelNum);
    if (markers.size() != mesh.vertices.size()) markers.assign(mesh.vertices.size(), {});
    // AllTriangles puts the first sub-mesh in front: if it has 6 indices, marking starts at the
    // seventh. A vertex that both share is marked too.
    for (int index : std::span(one.subMeshes[0]).subspan(mesh.subMeshes[0].size())) markers.at(index).w = 1;
    return one;
}

void SimplifyRepeatedly(MeshData& mesh, const OnFailure& onFailure) {
    constexpr int kFewestPasses = 3, kMostPasses = 10;
    // Runs at least 3 passes and at most 10, stopping in between at the first that changes
    // nothing. Failure counts as no change, so a mesh that fails each time is reported 3 times.
    for (int pass = 1; pass <= kMostPasses; ++pass)
        if (!SimplifyOnce(mesh, onFailure) && pass >= kFewestPasses) return;
}

void SimplifyRepeatedly(MeshData& mesh) {
    SimplifyRepeatedly(mesh, [](const std::string&) { Log::Error("Could not simplify mesh"); });
}

void WriteNeighVerticesToUVs(std::span<const Vec3> verticeList, std::span<const int> triangleList,
                             std::vector<Vec3>& uvList2, std::vector<Vec3>& uvList3) {
    if (verticeList.empty()) return;
    std::vector<Vec3> next(verticeList.size()), afterNext(verticeList.size());
    std::vector<bool> written(verticeList.size());
    // Rounds down to whole triangles, so 7 indices are read as 6.
    for (std::size_t i = 0; i < triangleList.size() / 3 * 3; ++i) {
        const std::size_t vertex = triangleList[i], first = i / 3 * 3;
        if (written.at(vertex)) continue;
        written[vertex] = true;
        // Steps round the triangle: for i = 4, first is 3, and the other corners are at 3 + 5 % 3
        // = 5 and 3 + 6 % 3 = 3.
        next[vertex] = verticeList[triangleList[first + (i + 1) % 3]];
        afterNext[vertex] = verticeList[triangleList[first + (i + 2) % 3]];
    }
    Append(uvList2, next);
    Append(uvList3, afterNext);
}

void PrepareMeshLowPolyAndWriteNeighVerticesToUVs(std::vector<Vec3>& verticeList,
                                                  std::vector<int>& triangleList, std::vector<Vec4>& uvList,
                                                  std::vector<Vec3>& uvList2, std::vector<Vec3>& uvList3) {
    if (verticeList.empty()) return;
    const std::vector<Vec3> shared = std::exchange(verticeList, {});
    const std::vector<Vec4> sharedUvs = std::exchange(uvList, {});
    // A copy, because the loop overwrites triangleList while later corners still look up the first
    // index of their triangle.
    const std::vector<int> corners = triangleList;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        verticeList.push_back(shared.at(corners[i]));
        uvList.push_back(sharedUvs.at(corners[i / 3 * 3]));
        triangleList[i] = static_cast<int>(i);
    }
    WriteNeighVerticesToUVs(verticeList, triangleList, uvList2, uvList3);
}

}  // namespace vantoro::FracturedMeshes
