#pragma once

#include "engine/render/gl/MeshBuffers.h"

namespace vantoro {

/// The lines along which two outer faces of one piece meet at an angle or differ in their kind of surface
/// (uv0.z), two vertices a line. The cuts between pieces are not among them. A vertex is that of the face
/// of the higher kind, with the other face's kind in uv0.w and its normal packed into the colour.
std::vector<Vertex> FindCreases(const MeshData& data);

}  // namespace vantoro
