#pragma once

#include <string_view>

#include "engine/assets/MeshData.h"

/// Meshes as OBJ text: positions, normals, three components of channel 0, and a sub-mesh for each material.
/// Coordinates and the order of corners are taken as they stand.
namespace vantoro::ObjText {

/// Polygons are cut into triangles, and a position that faces use with different normals or coordinates
/// becomes several vertices. Bad text throws FatalError naming `source` and the line.
MeshData Read(std::string_view text, const std::string& source);
/// Numbers take the fewest digits that read back the same.
std::string Write(const MeshData& mesh);

}  // namespace vantoro::ObjText
