/*
 * Writes a mesh as text: all positions, texture coordinates and normals first, then the triangles
 * of each sub-mesh, under a material name of its own if there are several.
 */
#include <fmt/core.h>

#include "editor/obj/ObjText.h"

namespace vantoro::ObjText {
namespace {

std::string Line(const char* keyword, Vec3 v) { return fmt::format("{} {} {} {}\n", keyword, v.x, v.y, v.z); }

// The attribute lists run parallel to the vertices, so one number serves for all: index 4 becomes
// 5/5/5, or 5//5 without texture coordinates, 5/5 without normals, and 5 with neither.
std::string Corner(const MeshData& mesh, int index) {
    const std::string number = std::to_string(index + 1), uv = mesh.uvs[0].empty() ? "" : number;
    if (!mesh.normals.empty()) return number + "/" + uv + "/" + number;
    return uv.empty() ? number : number + "/" + uv;
}

}  // namespace

std::string Write(const MeshData& mesh) {
    std::string text;
    for (Vec3 vertex : mesh.vertices) text += Line("v", vertex);
    for (Vec4 uv : mesh.uvs[0]) text += Line("vt", uv.Xyz());
    for (Vec3 normal : mesh.normals) text += Line("vn", normal);
    for (std::size_t number = 0; number < mesh.subMeshes.size(); ++number) {
        if (mesh.subMeshes.size() > 1) text += fmt::format("usemtl part{}\n", number);
        const std::vector<int>& indices = mesh.subMeshes[number];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            text += fmt::format("f {} {} {}\n", Corner(mesh, indices[i]), Corner(mesh, indices[i + 1]),
                                Corner(mesh, indices[i + 2]));
    }
    return text;
}

}  // namespace vantoro::ObjText
