#pragma once

#include <functional>
#include <span>

#include "engine/assets/MeshData.h"

namespace vantoro {

/// The cells that a mesh's box is cut into.
struct WeldGrid {
    /// Keeps the cells' borders off round coordinates, where vertices tend to lie.
    static constexpr float kMargin = 0.111111f;

    float step = 1;
    float margin = 0;      ///< How far below the box the first cell starts.
    bool columns = false;  ///< The cells have no end along y.
};

/// Which vertices of a mesh become one. Each joins the first kept vertex of its own cell that it matches,
/// so two that lie across a cell's border stay apart however close they are.
class Welding {
public:
    using Match = std::function<bool(int kept, int other)>;

    /// Throws std::invalid_argument unless the grid's step is above 0.
    Welding(std::span<const Vec3> vertices, WeldGrid grid, const Match& match);

    /// The kept vertices' entries of a per-vertex array. An empty one stays empty.
    template <class T>
    std::vector<T> Kept(const std::vector<T>& values) const {
        std::vector<T> result;
        if (!values.empty())
            for (int vertex : kept) result.push_back(values.at(vertex));
        return result;
    }
    std::vector<int> Renumbered(std::vector<int> indices) const;
    /// Only the kept positions, and all the triangles in one sub-mesh.
    MeshData Bare(const MeshData& mesh) const;

private:
    std::vector<int> kept;     // For each new vertex, the old one that it is.
    std::vector<int> targets;  // For each old vertex, the new one that it became.
};

}  // namespace vantoro
