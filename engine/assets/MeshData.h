#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace vantoro {

/// Triangles in plain arrays, for tools, colliders and drawing alike. Clockwise faces are front faces.
/// Every per-vertex array is either empty or as long as `vertices`.
struct MeshData {
    static constexpr int kUvChannels = 4;

    std::string name;
    std::vector<Vec3> vertices, normals;
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::array<std::vector<Vec4>, kUvChannels> uvs;
    std::vector<std::vector<int>> subMeshes;  ///< Three indices a triangle.

    BoundingBox Bounds() const { return BoundingBox::FromPoints(vertices); }
    int TriangleCount() const;
    /// Each vertex gets the area-weighted mean of its triangles' normals.
    void RecalculateNormals();

    /// The bytes of a .mesh file, and back. Bad bytes throw FatalError naming `source`.
    std::string Serialize() const;
    static MeshData Deserialize(std::string_view bytes, const std::string& source);
    /// From a .mesh asset.
    static MeshData Load(const std::string& name);
};

}  // namespace vantoro
