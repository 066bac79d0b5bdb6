#pragma once

#include <vector>

#include "engine/assets/MeshData.h"
#include "engine/render/resources/GlObject.h"

namespace vantoro {

/// Every mesh has this one layout, so that no driver compiles a shader anew for another.
struct Vertex {
    Vec3 position, normal;
    Color32 color{255, 255, 255, 255};
    Vec4 uv0, uv2;

    static Vertex Of(const MeshData& data, int index);
    /// On a face that is hidden while the mesh is in one piece.
    bool IsInner() const { return uv2.w > 0.5f; }
};

enum class MeshPart {
    All,
    Outside,  ///< Without the inner faces.
    Edges,    ///< The creases, as lines.
    Points,
};

/// A mesh on the GPU.
class MeshBuffers {
public:
    /// Vertex inputs from this location on are not the mesh's.
    static constexpr unsigned kInputCount = 5;

    explicit MeshBuffers(const MeshData& data) : data(data) {}

    bool Sent() const { return vertices.Made(); }
    void Send();
    /// Finds the creases, unless that has been done since the last Send.
    void SendEdges();
    /// With the current program and instance inputs. Returns the triangles in one instance.
    int Draw(MeshPart part, int instances);

private:
    const MeshData& data;
    GlObject vertices{GlObject::Kind::Buffer}, indices{GlObject::Kind::Buffer}, edges{GlObject::Kind::Buffer};
    int vertexCount = 0, indexCount = 0, outsideIndexCount = 0;
    int edgeVertexCount = -1;  // Negative until they are found.
};

}  // namespace vantoro
