#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Mesh;

/// Builds a flat field of faceted cubes. Every vertex carries its triangle's next corner in channel 0, the
/// previous one in channel 1 and its cube's centre in channel 2.
class MeshGenerator : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    struct {
        int x = 0, y = 0;
    } NumberOfCubes;  ///< Along x and along z.
    Vec3 CubeScale = kOne;

    // What the builders below add to.
    std::vector<Vec3> vertices;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    std::vector<Vec3> uvs, uvs2, uvs3;

    /// Makes `mesh` anew, and shows it on this object's renderer.
    void GenerateMesh();

    void AddSeaOfCubes(int width, int height);
    void AddCubeLowPolyStyle(Vec3 centre, Vec3 size, Vec3 coordinate);
    void AddTriangleLowPolyStyle(Vec3 a, Vec3 b, Vec3 c, Vec3 coordinate, Color32 colour);

    /// Eight corners that its faces share.
    void AddCube(Vec3 centre, Vec3 size, Vec3 coordinate);
    void AddQuad(int i1, int i2, int i3, int i4);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void ClearDataArrays();

private:
    int VertexCount() const { return static_cast<int>(vertices.size()); }
};

}  // namespace vantoro
