#pragma once

#include "engine/physics/Collider.h"

namespace vantoro {

struct MeshData;

/// A surface of triangles, hollow inside; rays meet only its front faces. Any scale works, uneven or
/// mirrored. Colliders of one mesh share its search tree. It cannot be a body's shape.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const MeshData> mesh) : mesh(std::move(mesh)) {}

    const std::shared_ptr<const MeshData> mesh;

private:
    std::unique_ptr<Shape> MakeShape() override;
};

}  // namespace vantoro
