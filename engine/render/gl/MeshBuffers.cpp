/*
 * Packs a mesh into one interleaved vertex buffer and one index buffer, and draws it whole,
 * without its inner faces, as creases or as points. Send has to come before Draw, which relies on
 * the counts that Send leaves behind. The creases are found only when they are asked for, and
 * again after another Send. The mesh data is held by reference and must outlive the buffers.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/gl/Creases.h"

namespace vantoro {
namespace {

template <class T>
void Upload(GLenum target, GlObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

// Takes the triangles of one sort, judged by their first corner alone. Indices left over at the
// end are dropped: of 7, the first 6 make two triangles.
void AppendTriangles(const MeshData& data, const std::vector<Vertex>& vertices, bool inner,
                     std::vector<int>& indices) {
    for (const auto& corners : data.subMeshes)
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            if (vertices.at(corners[i]).IsInner() == inner)
                indices.insert(indices.end(), &corners[i], &corners[i] + 3);
}

void PointInputsAt(GlObject& buffer) {
    struct Input {
        int size;
        GLenum type;
        std::size_t offset;
    };
    // The place in this list is the attribute location, so its order has to match the shaders'
    // inputs.
    constexpr Input kInputs[MeshBuffers::kInputCount] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                         {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                         {4, GL_FLOAT, offsetof(Vertex, uv0)},
                                                         {4, GL_FLOAT, offsetof(Vertex, uv2)}};
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    for (GLuint location = 0; const auto& [size, type, offset] : kInputs) {
        glEnableVertexAttribArray(location);
        // Only the color bytes are normalized, so that 255 reaches the shader as 1.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace

Vertex Vertex::Of(const MeshData& data, int index) {
    Vertex vertex{data.vertices[index]};
    // A stream that is missing or too short leaves the default in place, such as white for the
    // color.
    const auto take = [index](const auto& from, auto& value) {
        if (static_cast<std::size_t>(index) < from.size()) value = from[index];
    };
    take(data.normals, vertex.normal);
    take(data.colors, vertex.color);
    take(data.uvs[0], vertex.uv0);
    take(data.uvs[2], vertex.uv2);
    return vertex;
}

void MeshBuffers::Send() {
    // Kept between calls, for the meshes that change every frame.
    static std::vector<Vertex> packed;
    static std::vector<int> ordered;
    packed.clear();
    ordered.clear();
    vertexCount = static_cast<int>(data.vertices.size());
    for (int i = 0; i < vertexCount; ++i) packed.push_back(Vertex::Of(data, i));
    // Outer triangles go first, so that one buffer serves both draws: with 10 outer and 4 inner
    // ones, Outside draws the first 30 indices and All draws 42.
    AppendTriangles(data, packed, false, ordered);
    outsideIndexCount = static_cast<int>(ordered.size());
    AppendTriangles(data, packed, true, ordered);
    indexCount = static_cast<int>(ordered.size());
    Upload(GL_ARRAY_BUFFER, vertices, packed);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, ordered);
    edgeVertexCount = -1;
}

void MeshBuffers::SendEdges() {
    // Zero is a result too: a mesh without creases is not searched again.
    if (edgeVertexCount >= 0) return;
    const std::vector<Vertex> ends = FindCreases(data);
    edgeVertexCount = static_cast<int>(ends.size());
    Upload(GL_ARRAY_BUFFER, edges, ends);
}

int MeshBuffers::Draw(MeshPart part, int instances) {
    if (part == MeshPart::Edges) {
        SendEdges();
        PointInputsAt(edges);
        glDrawArraysInstanced(GL_LINES, 0, edgeVertexCount, instances);
        return 0;
    }
    PointInputsAt(vertices);
    if (part == MeshPart::Points) {
        glDrawArraysInstanced(GL_POINTS, 0, vertexCount, instances);
        return 0;
    }
    const int count = part == MeshPart::All ? indexCount : outsideIndexCount;
    // This binding belongs to the vertex array in use, which may still hold another mesh's
    // indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, instances);
    return count / 3;
}

}  // namespace vantoro
