#pragma once

#include <string>

#include "engine/assets/MeshData.h"

/// Prepares meshes when they are baked or edited; the game never calls it.
namespace vantoro::MeshColliderTools {

inline double HasEqualPlanesThreshold = 0.005;  ///< Two faces are one plane below this sine of their angle.
inline double IsParallelThreshold = 0.01;       ///< The same for two directions.
inline double HasEqualPlanesThresholdDefault = 0.005;
inline double IsParallelThresholdDefault = 0.001;

/// Removes the vertices inside flat regions and on straight creases, and joins the sub-meshes into one.
/// Returns whether any went. A mesh that it cannot handle throws std::exception and stays as it was.
bool Simplify(MeshData& mesh, bool setDefaultEpsilon = true);

/// Logs triangles that use a vertex twice, and how many vertices are used.
void CheckMeshAdequacy(const MeshData& mesh);
void SnapToGrid(MeshData& mesh, float gridDelta);
/// Merges vertices of one cell of `bucketStep` whose squared distance is below 0.001; `threshold` plays no
/// part. Keeps only positions and triangles.
void Weld(MeshData& mesh, float threshold, float bucketStep);
/// Gives every triangle vertices of its own, and a flat normal.
void PrepareMeshLowPoly(MeshData& mesh);

/// The triangles of every sub-mesh, in order.
std::vector<int> AllTriangles(const MeshData& mesh);
/// "(x, y, z)" with one decimal, for messages.
std::string Describe(Vec3 vector);

}  // namespace vantoro::MeshColliderTools
