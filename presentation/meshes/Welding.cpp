/*
 * Decides in one pass over the vertices which of them merge, by sorting them into grid cells and
 * asking the caller's match within a cell. The result is two index lists, which Kept and
 * Renumbered then apply to per-vertex arrays and to triangles. They hold no reference to the mesh,
 * so the arrays can be replaced one after another.
 */
#include "presentation/meshes/Welding.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "presentation/meshes/MeshColliderTools.h"

namespace vantoro {

Welding::Welding(std::span<const Vec3> vertices, WeldGrid grid, const Match& match) {
    // Written as a negation so that NaN is refused as well.
    if (!(grid.step > 0)) throw std::invalid_argument("bucketStep must be above 0");
    const Vec3 corner = BoundingBox::FromPoints(vertices).min - kOne * grid.margin;
    // Only cells that hold something exist, so a tiny step costs no memory.
    std::map<std::array<float, 3>, std::vector<int>> cells;
    for (int vertex = 0; vertex < std::ssize(vertices); ++vertex) {
        const Vec3 place = (vertices[vertex] - corner) / grid.step;
        auto& cell =
            cells[{std::floor(place.x), grid.columns ? 0 : std::floor(place.y), std::floor(place.z)}];
        // Candidates are compared with kept vertices, not with merged ones, so closeness does not
        // chain. With a limit of 1 and places 0, 0.8 and 1.6 in one cell, the second joins the
        // first and the third stays.
        auto target = std::ranges::find_if(cell, [&](int other) { return match(kept[other], vertex); });
        if (target == cell.end()) {
            target = cell.insert(target, static_cast<int>(kept.size()));
            kept.push_back(vertex);
        }
        targets.push_back(*target);
    }
}

// Works on a copy, so a bad index throws without touching the caller's list. Triangles whose
// corners have merged stay in, with a repeated index.
std::vector<int> Welding::Renumbered(std::vector<int> indices) const {
    for (int& index : indices) {
        if (index < 0 || index >= std::ssize(targets))
            throw std::out_of_range("vertex index " + std::to_string(index) + " is out of range");
        index = targets[index];
    }
    return indices;
}

MeshData Welding::Bare(const MeshData& mesh) const {
    return {.name = mesh.name,
            .vertices = Kept(mesh.vertices),
            .subMeshes = {Renumbered(MeshColliderTools::AllTriangles(mesh))}};
}

}  // namespace vantoro
