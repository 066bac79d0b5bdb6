#pragma once

#include <memory>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Shape;

/// A solid, or a trigger volume, that follows its object's pose and scale while it is live. Beside a
/// RigidBody it is that body's shape. Fill its fields in before it is enabled; switching it off and on,
/// moving and scaling it allocate nothing.
class Collider : public Component {
public:
    ~Collider() override;

    /// Stops nothing, and raises the trigger events on its own object and on a body that is inside.
    bool isTrigger = false;

    /// Tests this collider alone. One that is not live is never hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float length) const;
    /// A world box around it. Only while live.
    BoundingBox Bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// For the physics system. Null until first enabled.
    Shape* GetShape() const { return shape.get(); }

protected:
    Collider();
    virtual std::unique_ptr<Shape> MakeShape() = 0;

private:
    std::unique_ptr<Shape> shape;
};

}  // namespace vantoro
