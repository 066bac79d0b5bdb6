#pragma once

#include <functional>
#include <string>

#include "engine/assets/MeshData.h"

/// Cleans meshes up in place; the game never calls it. The welders compare only vertices that share a cell
/// of `bucketStep`. Bad arguments throw std::exception and change nothing.
namespace vantoro::MeshUtilities {

/// Moves channel 0 to channel 2, and clears channels 0 and 1.
void ClearUV2andUV3CopyUVtoUV3(MeshData& mesh);
void WriteVectorAlmostZeroToUV3(MeshData& mesh);

/// Simplifies until nothing more goes. A pass that fails with every tolerance is handed to `onFailure`, and
/// from the third pass on ends the work.
void SimplifyMesh(MeshData& mesh, const std::function<void(const std::string& reason)>& onFailure);
/// The same, logging the passes that fail.
void SimplifyMesh(MeshData& mesh);

/// `threshold` is a squared distance. Keeps positions and triangles, and makes new normals.
void AutoWeld(MeshData& mesh, float threshold, float bucketStep);
/// Merges vertices that are within `threshold` in space and in both coordinates, and have the same colour.
/// `colors` may be null.
void Weld(std::vector<Vec3>& oldVertices, std::vector<int>& oldTris, std::vector<Vec2>& uvs,
          std::vector<Color32>* colors, float threshold, float bucketStep);
/// For a mesh whose channel 0 holds each vertex's piece's pivot, and a marker in w: welds within each piece,
/// and never over a crease of `normalAngleThreshold` degrees. Channels 1 and 2 get the neighbouring corners.
void WeldCombinedFractured(MeshData& mesh, float threshold, float uvThreshold, float shardThreshold,
                           float normalAngleThreshold, float bucketStep);

}  // namespace vantoro::MeshUtilities
