/*
 * Answers raycasts and overlap queries for a triangle mesh through a Bullet search tree.
 * MakeMeshShape finds or builds the tree, which shapes of the same mesh share, and each shape adds
 * only its own pose and scale. Fit stores that pose, and Raycast and VisitPieces work from the
 * stored copy, so Fit has to run first, and again after each move. A mesh with no usable triangle,
 * or a scale with a zero in it, leaves the shape answering nothing.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <map>

#include "engine/assets/MeshData.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

/// A mesh's triangles in a search tree, in the mesh's own space.
struct MeshTree {
    // The corners must be complete before InPlace takes their address, as later growth would move
    // the array under Bullet. The tree in turn points at the triangles member, so a MeshTree must
    // stay where it was built.
    explicit MeshTree(std::shared_ptr<const MeshData> source)
        : mesh(std::move(source)), bounds(mesh->Bounds()) {
        for (const auto& indices : mesh->subMeshes)
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) AddUnlessFlat(&indices[i]);
        if (corners.empty()) return;
        triangles.addIndexedMesh(InPlace());
        tree.emplace(&triangles, true);
    }
    // A triangle such as 4, 4, 7 has an edge of no length, so its cross product is zero and it is
    // left out: it would have no normal to report.
    void AddUnlessFlat(const int* three) {
        const auto corner = [&](int i) { return mesh->vertices.at(three[i]); };
        if (Cross(corner(1) - corner(0), corner(2) - corner(0)).SqrLength() > 0)
            corners.insert(corners.end(), three, three + 3);
    }
    /// Bullet reads the mesh's own vertices, and keeps no copy.
    btIndexedMesh InPlace() const {
        btIndexedMesh view;
        view.m_numTriangles = static_cast<int>(corners.size() / 3);
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(corners.data());
        view.m_triangleIndexStride = 3 * sizeof(int);
        view.m_numVertices = static_cast<int>(mesh->vertices.size());
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
        view.m_vertexStride = sizeof(Vec3);
        view.m_vertexType = PHY_FLOAT;
        return view;
    }

    std::shared_ptr<const MeshData> mesh;  // Kept, so that its address names it.
    BoundingBox bounds;
    std::vector<int> corners;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> tree;
};

// Entries are weak, so a tree goes when its last shape does. A live tree keeps its mesh alive, so
// no new mesh can turn up at an address that a live entry stands for; expired entries are erased
// before the lookup.
std::shared_ptr<MeshTree> SharedTreeOf(std::shared_ptr<const MeshData> mesh) {
    static std::map<const MeshData*, std::weak_ptr<MeshTree>> trees;
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    auto& known = trees[mesh.get()];
    auto tree = known.expired() ? std::make_shared<MeshTree>(std::move(mesh)) : known.lock();
    known = tree;
    return tree;
}

struct NearestFrontFace : btTriangleRaycastCallback {
    NearestFrontFace(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}
    // The returned fraction becomes Bullet's new limit, so only nearer hits are reported after it
    // and the last normal stored is the nearest one's.
    btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
        normal = FromBullet(faceNormal);
        return fraction;
    }
    std::optional<Vec3> normal;
};

template <class Visit>
struct EachTriangle : btTriangleCallback {
    explicit EachTriangle(Visit visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }
    Visit visit;
};

/// Questions are carried into the mesh's space and the answers back, so one tree serves every scale.
class MeshShape : public Shape {
public:
    MeshShape(Collider& collider, std::shared_ptr<MeshTree> mesh) : Shape(collider), mesh(std::move(mesh)) {}

    BoundingBox Fit() override {
        const Transform& transform = collider.GetTransform();
        position = transform.Position();
        rotation = transform.Rotation();
        scale = transform.Scale();
        inverseScale = {1 / scale.x, 1 / scale.y, 1 / scale.z};
        solid = mesh->tree && inverseScale.IsFinite();
        return BoundsOf(position + Offset(mesh->bounds.Center()), rotation, mesh->bounds.Extents() * scale);
    }

    std::optional<RaycastHit> Raycast(const Ray& ray, float length) const override {
        if (!solid || length <= 0) return std::nullopt;
        NearestFrontFace face(ToMesh(ray.origin), ToMesh(ray.At(length)));
        mesh->tree->performRaycast(&face, face.m_from, face.m_to);
        if (!face.normal) return std::nullopt;
        const float distance = face.m_hitFraction * length;
        // Scaling keeps fractions along the segment, so 0.25 of a length of 10 is 2.5 at any
        // scale. Normals take the inverse scale: at scale (2, 1, 1), a mesh normal along (1, 1, 0)
        // turns to (0.5, 1, 0), still square to the stretched face.
        return RaycastHit{&collider, ray.At(distance),
                          (rotation * (*face.normal * inverseScale)).Normalized(), distance};
    }

private:
    Vec3 Offset(Vec3 meshPoint) const { return rotation * (meshPoint * scale); }
    Vec3 ToMesh(Vec3 point) const { return rotation.Inverse() * (point - position) * inverseScale; }

    void VisitPieces(const BoundingBox& region, Visitor& visit) const override {
        if (!solid) return;
        const Vec3 center = region.Center();
        // Corners are measured from the region's centre, which the piece's transform adds back, so
        // near the region the numbers stay small and keep their precision.
        const auto place = [&](const btVector3& corner) {
            return ToBullet(position - center + Offset(FromBullet(corner)));
        };
        EachTriangle each([&](const btVector3* corners) {
            btTriangleShape triangle(place(corners[0]), place(corners[1]), place(corners[2]));
            // Bullet's default margin would thicken the triangle.
            triangle.setMargin(0);
            visit({triangle, ToBullet(center, {})});
        });
        // The region's half size along the mesh's axes. The inverse scale is made positive, as a
        // mirrored axis would otherwise swap the box's two ends: a scale of -2 gives 0.5, not
        // -0.5.
        const Vec3 reach =
            BoundsOf({}, rotation.Inverse(), region.Extents()).max * Max(inverseScale, -inverseScale);
        mesh->tree->processAllTriangles(&each, ToBullet(ToMesh(center) - reach),
                                        ToBullet(ToMesh(center) + reach));
    }

    std::shared_ptr<MeshTree> mesh;
    Vec3 position, scale, inverseScale;
    Quat rotation;
    bool solid = false;
};

}  // namespace

std::unique_ptr<Shape> MakeMeshShape(Collider& collider, std::shared_ptr<const MeshData> mesh) {
    if (!mesh) throw std::invalid_argument("A mesh collider needs a mesh: " + collider.GetObject().name);
    return std::make_unique<MeshShape>(collider, SharedTreeOf(std::move(mesh)));
}

}  // namespace vantoro
