#pragma once

#include "engine/render/gl/MeshBuffers.h"

namespace vantoro {

/// The lines along which two outer faces of one piece meet at an angle or differ in uv0.z, two vertices a
/// line. The cuts between pieces are not among them. A vertex has one face's normal as its normal and the
/// other's packed into its colour, and the uv of the face whose uv0.z is higher.
std::vector<Vertex> FindCreases(const MeshData& data);

}  // namespace vantoro
