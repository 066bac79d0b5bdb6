#pragma once

#include "engine/assets/MeshData.h"

namespace vantoro {

struct RandomizeNormalsScript {
    /// A faceted copy: each triangle gets one of the mesh's normals, picked at random.
    static MeshData RandomizeNormals(const MeshData& mesh);
};

}  // namespace vantoro
