/*
 * Counts a mesh's triangles, works out its normals, and turns it into bytes and back. Serialize
 * and Deserialize walk the vertex arrays through the same function, which keeps their order in the
 * file alike. Sub-meshes follow until the bytes run out. Deserialize checks lengths and indices as
 * it reads, so a mesh it returns has whole triangles that name existing vertices.
 */
#include "engine/assets/MeshData.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"

namespace vantoro {
namespace {

// The file: this mark, then each array as a 32-bit count and its bytes, the sub-meshes to the end.
constexpr std::string_view kMark = "VMESH1\r\n";

// The order is part of the file format. Vertices must stay first, because Deserialize measures the
// later arrays against them.
template <class Mesh, class Visit>
void ForEachVertexArray(Mesh& mesh, Visit visit) {
    visit(mesh.vertices);
    visit(mesh.normals);
    visit(mesh.tangents);
    visit(mesh.colors);
    for (auto& channel : mesh.uvs) visit(channel);
}

// Elements are written as they lie in memory, so a change to the layout of T changes the format.
template <class T>
void WriteArray(std::string& bytes, const std::vector<T>& array) {
    const auto count = static_cast<std::uint32_t>(array.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    if (count > 0) bytes.append(reinterpret_cast<const char*>(array.data()), count * sizeof(T));
}

template <class T>
bool ReadArray(std::string_view& bytes, std::vector<T>& array) {
    std::uint32_t count = 0;
    if (bytes.size() < sizeof count) return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    // Dividing cannot overflow, and it refuses a false count before any memory is taken: 20 bytes
    // hold 5 ints, so a count of 6 fails.
    if (bytes.size() / sizeof(T) < count) return false;
    array.resize(count);
    if (count > 0) std::memcpy(static_cast<void*>(array.data()), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

}  // namespace

int MeshData::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& subMesh : subMeshes) indices += subMesh.size();
    return static_cast<int>(indices / 3);
}

void MeshData::RecalculateNormals() {
    // A vertex that no triangle uses keeps this zero normal.
    normals.assign(vertices.size(), {});
    for (const auto& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 first = vertices[indices[i]];
            // The cross product is twice as long as the triangle's area, and adding it unscaled
            // gives the weighting: legs of 2 and 2 at a right angle count 4, legs of 1 and 1 count
            // 1. The indices are not checked here and must be in range.
            const Vec3 normal = Cross(vertices[indices[i + 1]] - first, vertices[indices[i + 2]] - first);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
        }
    }
    // Not Normalized, which would take a tiny triangle's normal for zero.
    for (Vec3& normal : normals)
        if (const float length = normal.Length(); length > 0) normal = normal / length;
}

std::string MeshData::Serialize() const {
    std::string bytes(kMark);
    ForEachVertexArray(*this, [&](const auto& array) { WriteArray(bytes, array); });
    for (const auto& subMesh : subMeshes) WriteArray(bytes, subMesh);
    return bytes;
}

MeshData MeshData::Deserialize(std::string_view bytes, const std::string& source) {
    const auto require = [&](bool holds, const char* problem) {
        if (!holds) throw FatalError(source + ": " + problem);
    };
    require(bytes.starts_with(kMark), "not a mesh file");
    bytes.remove_prefix(kMark.size());

    MeshData mesh{.name = source};
    ForEachVertexArray(mesh, [&](auto& array) {
        require(ReadArray(bytes, array), "cut short");
        require(array.empty() || array.size() == mesh.vertices.size(), "vertex arrays of different lengths");
    });
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
    // Even an empty sub-mesh takes four bytes for its count, so each turn moves on.
    while (!bytes.empty()) {
        auto& indices = mesh.subMeshes.emplace_back();
        require(ReadArray(bytes, indices), "cut short");
        require(indices.size() % 3 == 0 && std::ranges::all_of(indices, isVertex), "bad triangle indices");
    }
    return mesh;
}

MeshData MeshData::Load(const std::string& name) { return Deserialize(Assets::Read(name), name); }

}  // namespace vantoro
