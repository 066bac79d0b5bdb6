#include "editor/obj/Polygon.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace vantoro::Polygon {
namespace {

using Triangle = std::array<int, 3>;

Vec3 NormalOf(std::span<const Vec3> outline) {
    Vec3 normal;
    for (std::size_t i = 2; i < outline.size(); ++i)
        normal += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return normal;
}

/// A corner that sticks out, with no other corner inside its triangle or on its edge, can be cut off.
bool IsEar(std::span<const Vec3> outline, Vec3 normal, Triangle ear, const std::vector<int>& ring) {
    const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) {
        return Dot(Cross(to - from, point - from), normal);
    };
    const Vec3 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto isInTheWay = [&](int corner) {
        const Vec3 p = outline[corner];
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    return turn(a, b, c) > 0 && std::ranges::none_of(ring, isInTheWay);
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vec3> outline) {
    const Vec3 normal = NormalOf(outline);
    std::vector<int> ring(outline.size()), triangles;
    std::iota(ring.begin(), ring.end(), 0);
    while (ring.size() >= 3) {
        const auto around = [&](std::size_t i) {
            return Triangle{ring[i - 1], ring[i], ring[(i + 1) % ring.size()]};
        };
        std::size_t tip = 1;
        while (tip < ring.size() && !IsEar(outline, normal, around(tip), ring)) ++tip;
        if (tip == ring.size()) tip = 1;  // It crosses itself or has no area, and any cut will do.
        for (int corner : around(tip)) triangles.push_back(corner);
        ring.erase(ring.begin() + tip);
    }
    return triangles;
}

}  // namespace vantoro::Polygon
