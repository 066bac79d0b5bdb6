/*
 * Gives box and sphere colliders their geometry, for raycasts, overlaps and bodies. Fit reads the
 * collider and its transform and stores two forms, one in world space and one about the object's
 * origin; the other methods use only these, so a change to the collider shows after the next Fit.
 * Overlap works for other kinds of shape too, as it asks only for their pieces.
 */
#include "engine/physics/bullet/Shape.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

// A mirrored object is as large as a plain one: a scale of (-2, 1, 3) gives (2, 1, 3).
Vec3 SizeOf(const Transform& transform) { return Max(transform.Scale(), -transform.Scale()); }

class ConvexShape : public Shape {
public:
    using Shape::Shape;
    const RoundedBox* Hull() const override { return &hull; }

protected:
    // There is only one piece, so the region is not looked at; callers may be given more than
    // reaches into it.
    void VisitPieces(const BoundingBox&, Visitor& visit) const override {
        visit({solid.ToShape(), ToBullet(solid.center, solid.rotation)});
    }

    RoundedBox solid, hull;  // As others meet it, and as its own body meets others.
};

class BoxShape : public ConvexShape {
public:
    explicit BoxShape(BoxCollider& box) : ConvexShape(box), box(box) {}

    BoundingBox Fit() override {
        const Transform& transform = box.GetTransform();
        const Vec3 extents = box.size * SizeOf(transform) / 2;
        // Rounding may not exceed the smallest half size, or the hull's core would turn negative.
        // With extents (1, 1, 0.1) and a rounding of 0.25, it becomes 0.1 and the core (0.9, 0.9,
        // 0), so the outer size stays the same.
        const float rounding = std::min({box.rounding, extents.x, extents.y, extents.z});
        solid = {transform.TransformPoint(box.center), transform.Rotation(), extents};
        hull = {box.center * transform.Scale(), {}, extents - kOne * rounding, rounding};
        return solid.Bounds();
    }

    std::optional<RaycastHit> Raycast(const Ray& ray, float length) const override {
        const Vec3 origin = solid.rotation.Inverse() * (ray.origin - solid.center);
        const Vec3 direction = solid.rotation.Inverse() * ray.direction;
        // The ray is inside the box from its last entry to its first exit over the three pairs of
        // faces. From x = -5 towards +x, a box of half size 1 at the origin is entered at 4 and
        // left at 6. Starting inside, every entry is negative, so there is no hit.
        float enter = -1, leave = length;
        Vec3 normal;
        for (const Vec3 axis : {kRight, kUp, kForward}) {
            const Vec3 facing = axis * -Sign(Dot(direction, axis));
            // The floor keeps a ray that runs along a pair of faces from dividing by zero.
            const float speed = std::max(-Dot(direction, facing), 1e-20f);
            const float height = Dot(origin, facing), half = Dot(solid.core, axis);
            if ((height - half) / speed > enter) {
                enter = (height - half) / speed;
                normal = facing;
            }
            leave = std::min(leave, (height + half) / speed);
        }
        if (enter < 0 || enter > leave) return std::nullopt;
        return RaycastHit{&collider, ray.At(enter), solid.rotation * normal, enter};
    }

private:
    const BoxCollider& box;
};

class SphereShape : public ConvexShape {
public:
    explicit SphereShape(SphereCollider& sphere) : ConvexShape(sphere), sphere(sphere) {}

    BoundingBox Fit() override {
        const Transform& transform = sphere.GetTransform();
        // The largest axis decides, so the shape stays a sphere: a radius of 0.5 at scale (1, 3,
        // 2) becomes 1.5.
        const float radius = sphere.radius * SizeOf(transform).Largest();
        solid = RoundedBox::Sphere(transform.TransformPoint(sphere.center), radius);
        hull = RoundedBox::Sphere(sphere.center * transform.Scale(), radius);
        return solid.Bounds();
    }

    std::optional<RaycastHit> Raycast(const Ray& ray, float length) const override {
        const auto distance = BoundingSphere{solid.center, solid.radius}.HitDistance(ray);
        if (!distance || *distance <= 0 || *distance > length) return std::nullopt;
        const Vec3 point = ray.At(*distance);
        return RaycastHit{&collider, point, (point - solid.center).Normalized(), *distance};
    }

private:
    const SphereCollider& sphere;
};

}  // namespace

std::optional<Gap> Shape::Overlap(const RoundedBox& box) const {
    std::optional<Gap> nearest;
    ForEachPiece(box.Bounds(), [&](const Piece& piece) {
        const auto gap = GapBetween(box, piece);
        // Until a piece is taken the limit is 0, so pieces at a distance never count. Of 0.1,
        // -0.02, -0.3 and -0.1, the second and then the third are taken, and -0.3 is returned.
        if (gap && gap->distance <= (nearest ? nearest->distance : 0)) nearest = gap;
    });
    return nearest;
}

std::unique_ptr<Shape> MakeBoxShape(BoxCollider& collider) { return std::make_unique<BoxShape>(collider); }

std::unique_ptr<Shape> MakeSphereShape(SphereCollider& collider) {
    return std::make_unique<SphereShape>(collider);
}

}  // namespace vantoro
