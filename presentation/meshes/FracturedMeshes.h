#pragma once

#include <functional>
#include <span>

#include "engine/assets/MeshData.h"
#include "engine/math/Quat.h"

/// Merges the pieces of a broken model into one mesh. It needs no scene; CombineMeshFracturedParts does
/// the same for scene objects.
namespace vantoro::FracturedMeshes {

inline constexpr int kPivotChannel = 2;

struct Piece {
    const MeshData* mesh;
    Vec3 position;  ///< Its pivot, in the model's space.
    Quat rotation;
    Vec3 scale = kOne;
};

/// One sub-mesh. The channel holds each vertex's piece's position, and in w the piece's own marker, which
/// is 0 for a piece without that channel. Normals are not turned.
MeshData CombineFracturedMeshes(std::span<const Piece> pieces, int uvChannelNum);
/// Keeps the first two sub-meshes apart, and channels 0 to 2 where every piece has them.
MeshData CombineMeshes(std::span<const Piece> pieces);
/// Marks the vertices of the later sub-meshes with w = 1 in the channel; other channels are dropped.
MeshData CombineSubmeshesIntoOne(const MeshData& mesh, int uvChannelNum);

using OnFailure = std::function<void(const std::string& reason)>;
/// Simplifies until nothing more goes, with stricter tolerances where that fails. A pass that fails with
/// all of them is reported, and leaves the mesh as the last good pass made it.
void SimplifyRepeatedly(MeshData& mesh, const OnFailure& onFailure);
/// The same, logging the failures.
void SimplifyRepeatedly(MeshData& mesh);

/// Appends, for each vertex, the next two corners of the first triangle that uses it.
void WriteNeighVerticesToUVs(std::span<const Vec3> verticeList, std::span<const int> triangleList,
                             std::vector<Vec3>& uvList2, std::vector<Vec3>& uvList3);
/// The same after giving every triangle vertices of its own, all with its first corner's coordinate.
void PrepareMeshLowPolyAndWriteNeighVerticesToUVs(std::vector<Vec3>& verticeList,
                                                  std::vector<int>& triangleList, std::vector<Vec4>& uvList,
                                                  std::vector<Vec3>& uvList2, std::vector<Vec3>& uvList3);

}  // namespace vantoro::FracturedMeshes
