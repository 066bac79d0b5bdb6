/*
 * Joins the submeshes into one triangle list, then writes a randomly picked source normal to the
 * corners of each triangle.
 */
#include "presentation/utility/RandomizeNormalsScript.h"

#include "engine/math/Random.h"

namespace vantoro {

MeshData RandomizeNormalsScript::RandomizeNormals(const MeshData& mesh) {
    MeshData faceted{.name = "RandomizedNormalsMesh", .vertices = mesh.vertices, .normals = mesh.normals};
    auto& triangles = faceted.subMeshes.emplace_back();
    for (const auto& subMesh : mesh.subMeshes)
        triangles.insert(triangles.end(), subMesh.begin(), subMesh.end());
    // With no normals there is nothing to pick from, so the joined copy is returned without them.
    if (mesh.normals.empty()) return faceted;

    Random random;
    // The bound skips one or two leftover indices that make no full triangle.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vec3 normal = mesh.normals[random.Range(0, static_cast<int>(mesh.normals.size()))];
        for (std::size_t corner = first; corner < first + 3; ++corner)
            faceted.normals[triangles[corner]] = normal;
    }
    return faceted;
}

}  // namespace vantoro
