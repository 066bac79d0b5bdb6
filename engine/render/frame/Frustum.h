/*
 * Turns a matrix into six planes once, and then tests bounding spheres against them cheaply.
 */
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"

namespace vantoro {

/// The part of the world that a matrix takes into clip space.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const auto& [x, y, z, w] = worldToClip.columns;
        const Vec4 rows[] = {{x.x, y.x, z.x, w.x}, {x.y, y.y, z.y, w.y}, {x.z, y.z, z.z, w.z}};
        const Vec4 last{x.w, y.w, z.w, w.w};
        for (int i = 0; i < 6; ++i) {
            // Clip space holds -w <= x <= w, so w + x and w - x are zero on two opposite sides.
            // Unit normals make the results distances, comparable with a radius.
            const Vec4 plane = i % 2 ? last - rows[i / 2] : last + rows[i / 2];
            planes[i] = plane * (1 / plane.Xyz().Length());
        }
    }

    bool Touches(const BoundingSphere& sphere) const {
        // A sphere just outside a corner may pass; one that reaches inside is not rejected.
        for (const Vec4& plane : planes)
            if (Dot(plane.Xyz(), sphere.center) + plane.w < -sphere.radius) return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes;  // Facing inwards.
};

}  // namespace vantoro
