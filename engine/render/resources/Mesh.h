#pragma once

#include <memory>
#include <optional>

#include "engine/assets/MeshData.h"

namespace vantoro {

class MeshBuffers;

/// Triangles to draw, shared between renderers. Shaders get the positions, normals, colours and uv
/// channels 0 and 2; all submeshes are drawn with the renderer's one material.
class Mesh {
public:
    /// The one shared instance of a .mesh asset, named in full: "tiles/Straight.mesh".
    static std::shared_ptr<Mesh> Load(const std::string& name);
    static std::shared_ptr<Mesh> Create(MeshData data = {});
    /// For one that will not change: like an asset, it goes to the GPU before it is first seen.
    static std::shared_ptr<Mesh> CreateFixed(MeshData data);
    explicit Mesh(MeshData data);
    ~Mesh();

    const MeshData& GetData() const;
    bool Empty() const { return !unread && data.vertices.empty(); }
    /// For changing the arrays in place, which allocates nothing while they keep within their capacity.
    /// Call it anew for each change: it marks the mesh to be sent again when it is next drawn.
    MeshData& Edit();

    /// Around the vertices, unless SetBounds fixed it.
    const BoundingBox& Bounds() const;
    void SetBounds(BoundingBox fixed);

    /// For the renderer: the GPU's copy, up to date.
    MeshBuffers& Buffers();
    /// Sends all that may be drawn of it. An asset's own arrays are then freed until somebody asks for them.
    void MoveToGpu();

private:
    std::string asset;  // Empty unless the arrays are as they were loaded.
    mutable MeshData data;
    mutable bool unread = false;  // The asset is read only when its arrays are wanted.
    mutable std::optional<BoundingBox> bounds;
    bool boundsFixed = false, changed = true;
    std::unique_ptr<MeshBuffers> buffers;
};

}  // namespace vantoro
