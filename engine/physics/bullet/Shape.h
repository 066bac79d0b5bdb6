#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convex.h"

struct btDbvtNode;

namespace vantoro {

class BoxCollider;
class SphereCollider;
struct MeshData;

/// A collider's geometry in world space.
class Shape {
public:
    explicit Shape(Collider& collider) : collider(collider) {}
    virtual ~Shape() = default;

    /// Takes the pose and the scale that its object has now, and returns its bounds.
    virtual BoundingBox Fit() = 0;
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float length) const = 0;
    /// As a body's shape, centred from the object's origin along its own axes. Null when it cannot be one.
    virtual const RoundedBox* Hull() const { return nullptr; }

    /// Calls `visit(const Piece&)` for at least the pieces that reach into `region`.
    template <class Visit>
    void ForEachPiece(const BoundingBox& region, Visit visit) const {
        struct Caller : Visitor {
            Visit& visit;
            explicit Caller(Visit& visit) : visit(visit) {}
            void operator()(const Piece& piece) override { visit(piece); }
        } caller(visit);
        VisitPieces(region, caller);
    }
    /// With the deepest of its pieces that the box touches.
    std::optional<Gap> Overlap(const RoundedBox& box) const;

    Collider& collider;
    BoundingBox bounds;
    btDbvtNode* leaf = nullptr;  ///< Its place in the world's tree, while the collider is live.

protected:
    struct Visitor {
        virtual void operator()(const Piece& piece) = 0;
    };
    virtual void VisitPieces(const BoundingBox& region, Visitor& visit) const = 0;
};

std::unique_ptr<Shape> MakeBoxShape(BoxCollider& collider);
std::unique_ptr<Shape> MakeSphereShape(SphereCollider& collider);
std::unique_ptr<Shape> MakeMeshShape(Collider& collider, std::shared_ptr<const MeshData> mesh);

}  // namespace vantoro
