/*
 * Ties a collider's shape to its life in the scene: enabling builds the shape once and places it
 * in the physics world, moving places it again, and disabling removes it.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace vantoro {

Collider::Collider() = default;
// Names the class because a destructor no longer dispatches to derived overrides.
Collider::~Collider() { Collider::OnDisable(); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float length) const {
    return shape && shape->leaf ? shape->Raycast(ray, length) : std::nullopt;
}

BoundingBox Collider::Bounds() const { return shape ? shape->bounds : BoundingBox{}; }

void Collider::OnEnable() {
    // Kept across disabling, so fields changed later do not rebuild it.
    if (!shape) shape = MakeShape();
    OnMoved();
}

void Collider::OnDisable() {
    // The world may already be gone when a collider ends.
    if (shape && PhysicsWorld::current) PhysicsWorld::current->Remove(*shape);
}

void Collider::OnMoved() {
    if (shape) PhysicsWorld::current->Place(*shape);
}

std::unique_ptr<Shape> BoxCollider::MakeShape() { return MakeBoxShape(*this); }
std::unique_ptr<Shape> SphereCollider::MakeShape() { return MakeSphereShape(*this); }
std::unique_ptr<Shape> MeshCollider::MakeShape() { return MakeMeshShape(*this, mesh); }

}  // namespace vantoro
