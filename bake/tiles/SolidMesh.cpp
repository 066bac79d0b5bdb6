/*
 * Finds the faces of convex parts that are given as bare points, paints trim on them and breaks
 * the model into shards. SolidMesh scatters seeds through the model, then cuts every painted part
 * once for each seed, by the planes halfway to the other seeds; shard i gathers what all the parts
 * have nearest to seed i. SolidCollider needs just the hulls, unpainted and uncut.
 */
#include "bake/tiles/SolidMesh.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace vantoro {
namespace {

constexpr float kFlat = 2e-5f;

/// The outline of points that lie in one plane, without those inside it or along its sides.
Polygon OutlineOf(Polygon points, Vec3 normal) {
    if (points.size() < 3) return {};
    const Vec3 middle = MeanOf(points);
    const auto fromMiddle = [&](Vec3 point) { return Distance(point, middle); };
    // The point farthest from the middle is surely a corner, so the walk round the outline can
    // start there.
    const Vec3 first = *std::ranges::max_element(points, {}, fromMiddle);
    Polygon outline{first};
    // A walk that does not get back to its start stops with one corner more than there are points,
    // and then counts as no outline.
    while (outline.size() <= points.size()) {
        const Vec3 here = outline.back();
        Vec3 next = here;
        for (Vec3 point : points) {
            if (Distance(point, here) < 1e-4f) continue;
            const float turn = Dot(Cross((next - here).Normalized(), (point - here).Normalized()), normal);
            // A point on the outer side of the best line so far replaces it. Among points in line
            // the farthest wins: from 0, with others at 1 and 2, the walk goes straight to 2 and
            // leaves out 1.
            if (turn < -1e-3f || (turn < 1e-3f && Distance(point, here) > Distance(next, here))) next = point;
        }
        if (Distance(next, first) < 1e-4f) break;
        outline.push_back(next);
    }
    return outline.size() < 3 || outline.size() > points.size() ? Polygon{} : outline;
}

Polygon OnPlane(Polygon points, const Plane& plane) {
    std::erase_if(points, [&](Vec3 point) { return std::abs(plane.Beyond(point)) > kFlat; });
    return OutlineOf(points, plane.normal);
}

/// Tries the plane through every three points; parts have few.
Facets HullOf(const Part& part) {
    const Polygon& points = part.points;
    Facets hull;
    const auto tryPlane = [&](const Plane& plane) {
        // A plane carries a face if no point lies beyond it. Both of its directions are tried, as
        // the order of three points does not tell which side is outside.
        if (std::ranges::any_of(points, [&](Vec3 point) { return plane.Beyond(point) > kFlat; })) return;
        // Three points close together give a plane so far off that it misses the rest of their face.
        const Facet facet{OnPlane(points, plane), plane.normal, part.surface};
        // The four corners of a cube's face give the same plane four times. A convex body has one
        // face in each direction, so it is enough to compare normals, here to about a quarter of a
        // degree.
        const auto known = std::ranges::find_if(
            hull, [&](const Facet& f) { return Dot(f.normal, plane.normal) > 0.99999f; });
        if (known == hull.end())
            hull.push_back(facet);
        else if (AreaVector(facet.corners).Length() > AreaVector(known->corners).Length())
            *known = facet;
    };
    for (std::size_t a = 0; a < points.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            for (std::size_t c = 0; c < b; ++c) {
                const Vec3 across =
                    Cross((points[b] - points[a]).Normalized(), (points[c] - points[a]).Normalized());
                if (across.Length() < 0.01f) continue;
                const Plane plane{across.Normalized(), Dot(across.Normalized(), points[a])};
                tryPlane(plane);
                tryPlane(plane.Flipped());
            }
    return hull;
}

void AddClipped(Facets& to, Facet facet, std::initializer_list<Plane> planes) {
    for (const Plane& plane : planes) facet.corners = Clip(facet.corners, plane);
    if (!facet.corners.empty()) to.push_back(std::move(facet));
}

Facets Striped(const Facets& facets, Stripe stripe) {
    const Plane below{kUp, stripe.bottom}, above{-kUp, -stripe.top};
    Facets painted;
    for (Facet facet : facets) {
        AddClipped(painted, facet, {below});
        AddClipped(painted, facet, {above});
        // With a stripe from 0.2 to 0.3, an upright face from 0 to 1 becomes 0 to 0.2, 0.3 to 1
        // and the trim between them. The trim comes last because it repaints the loop's copy of
        // the facet.
        facet.surface = Surface::Trim;
        AddClipped(painted, facet, {below.Flipped(), above.Flipped()});
    }
    return painted;
}

Facets Framed(const Facets& facets, float share) {
    Facets painted;
    for (Facet facet : facets) {
        // The old corners are set aside, as the middle must not shift while they are overwritten
        // and the rim needs them too. With a share of 0.2, a corner 1 away from the middle moves
        // to 0.8.
        const Polygon outer = facet.corners;
        for (Vec3& corner : facet.corners) corner = Lerp(corner, MeanOf(outer), share);
        painted.push_back(facet);
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            painted.push_back({{outer[i], outer[next], facet.corners[next], facet.corners[i]},
                               facet.normal,
                               Surface::Trim});
        }
    }
    return painted;
}

Facets Painted(const Part& part) {
    Facets facets = HullOf(part);
    // Frames come before stripes, so that a stripe runs across the edging as well.
    if (part.frame > 0) facets = Framed(facets, part.frame);
    for (Stripe stripe : part.stripes) facets = Striped(facets, stripe);
    return facets;
}

Polygon CornersOf(const Facets& facets) {
    Polygon corners;
    for (const Facet& facet : facets)
        corners.insert(corners.end(), facet.corners.begin(), facet.corners.end());
    return corners;
}

/// Cuts a convex body and closes the cut with an inner face.
Facets Cut(const Facets& body, const Plane& plane, Surface inside) {
    Facets kept;
    for (const Facet& facet : body) AddClipped(kept, facet, {plane});
    // Clipping leaves new corners on the plane, and the closing face is drawn round them. If the
    // plane misses the body there are none, and nothing is added.
    if (Polygon cut = OnPlane(CornersOf(kept), plane); !cut.empty())
        kept.push_back({cut, plane.normal, inside, true});
    return kept;
}

/// Points inside the model, each the loneliest of a few tries.
Polygon SeedsIn(const Model& model, Random& random) {
    const auto anyOf = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    Polygon seeds;
    const auto loneliness = [&](Vec3 point) {
        float nearest = 1e9f;
        for (Vec3 seed : seeds) nearest = std::min(nearest, Distance(seed, point));
        return nearest;
    };
    while (std::ssize(seeds) < model.shards) {
        Polygon tries(8);
        for (Vec3& point : tries) {
            const Polygon corners = anyOf(model.parts).points;
            point = MeanOf(corners);
            // Steps from the part's middle towards its own corners cannot leave its hull.
            for (float most : {0.9f, 0.4f}) {
                const Vec3 corner = anyOf(corners);
                point = Lerp(point, corner, random.Range(0.1f, most));
            }
        }
        seeds.push_back(*std::ranges::max_element(tries, {}, loneliness));
    }
    return seeds;
}

}  // namespace

MeshData SolidMesh(const Model& model, int seed) {
    Random random(seed);
    const Polygon seeds = SeedsIn(model, random);
    std::vector<Facets> shards(seeds.size());
    for (const Part& part : model.parts) {
        const Facets whole = Painted(part);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            // Every seed starts again from the painted whole. The piece ends up empty if no place
            // in the part is nearest to this seed.
            Facets piece = whole;
            for (std::size_t other = 0; other < seeds.size(); ++other)
                if (other != i) piece = Cut(piece, Plane::Between(seeds[i], seeds[other]), part.surface);
            // The difference of the addresses is the part's index, so the loop must hold a
            // reference and not a copy.
            for (Facet& facet : piece) facet.part = static_cast<int>(&part - model.parts.data());
            shards[i].insert(shards[i].end(), piece.begin(), piece.end());
        }
    }
    return MergeShards(shards);
}

MeshData SolidCollider(const Model& model) {
    Facets facets;
    for (const Part& part : model.parts) std::ranges::copy(HullOf(part), std::back_inserter(facets));
    return ColliderFrom(facets);
}

}  // namespace vantoro
