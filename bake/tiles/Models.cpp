/*
 * Describes the solid tile kinds as sets of points, written out or generated by small builders,
 * with no faces given. ModelOf picks the model for a kind: plain shapes are one builder call
 * wrapped by Framed or Striped, and composite ones come from a function that joins several parts.
 * A part has points and a surface, and may add stripes or a frame; the number that closes a model
 * is its count of shards.
 */
#include "bake/tiles/Strokes.h"
#include "engine/base/Errors.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro {
namespace {

using Parts = std::vector<Part>;

constexpr float kFrame = 0.09f;

Parts operator+(Parts parts, const Parts& more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

/// Level rings of that many corners, each given as (radius, height), with a flat side facing -z.
Polygon Rings(int corners, std::initializer_list<Vec2> rings, float twistPerRing = 0) {
    Polygon points;
    // Half a step off -z puts a side there instead of a corner. Four corners at radius 0.707 start
    // at 45 degrees with x = 0.5 and z = -0.5, so the square spans -0.5 to 0.5.
    float start = 0.5f;
    for (Vec2 ring : rings) {
        // A radius of 0 is a tip, and one point is enough for it.
        for (int i = 0; i < (ring.x > 0 ? corners : 1); ++i) {
            const float angle = (i + start) * 2 * kPi / corners;
            points.push_back({ring.x * std::sin(angle), ring.y, -ring.x * std::cos(angle)});
        }
        // Counted in steps between corners: 0.5 turns the next ring by half a side.
        start += twistPerRing;
    }
    return points;
}

/// The points with their mirror images in x.
Polygon BothSides(Polygon points) {
    // Walks a copy, because growing the vector would invalidate the loop's iterators. A point at x
    // = 0 is its own mirror image and is not doubled.
    for (Vec3 point : Polygon(points))
        if (point.x != 0) points.push_back({-point.x, point.y, point.z});
    return points;
}

/// A part on the right, and its mirror image on the left.
Parts Pair(Part right) {
    // The copy keeps the surface, stripes and frame. The halves stay two parts, whereas BothSides
    // makes a single symmetric one.
    Part left = right;
    for (Vec3& point : left.points) point.x *= -1;
    return {right, left};
}

Polygon Box(Vec3 low, Vec3 high) {
    Polygon points;
    // Bits 0, 1 and 2 of i choose x, y and z: 5 gives high x, low y and high z.
    for (int i = 0; i < 8; ++i)
        points.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    return points;
}

Polygon Post(float width, float bottom, float top) {
    return Box({-width / 2, bottom, -width / 2}, {width / 2, top, width / 2});
}

/// A flat outline in x and y, made thick between two values of z.
Polygon Plate(std::initializer_list<Vec2> outline, float front, float back) {
    Polygon points;
    for (Vec2 corner : outline)
        for (float z : {front, back}) points.push_back({corner.x, corner.y, z});
    return points;
}

// The second number of each corner is z, not y. The prism stands from height 0 to 1.
Polygon TriangularPrism(std::initializer_list<Vec2> base) {
    Polygon points;
    for (Vec2 corner : base)
        for (float y : {0.f, 1.f}) points.push_back({corner.x, y, corner.y});
    return points;
}

/// It looks along -z, at the vehicle as that comes.
Model SkullHead() {
    const Part cranium{BothSides({{0.2f, 1, -0.2f},
                                  {0.2f, 1, 0.2f},
                                  {0.42f, 0.86f, -0.22f},
                                  {0.42f, 0.84f, 0.28f},
                                  {0.24f, 0.86f, -0.44f},
                                  {0.2f, 0.78f, 0.52f},
                                  {0.5f, 0.6f, 0},
                                  {0.36f, 0.66f, -0.5f},
                                  {0.26f, 0.42f, 0.5f},
                                  {0.36f, 0.3f, -0.5f},
                                  {0.4f, 0.3f, 0.1f},
                                  {0.18f, 0.22f, 0.25f}})};
    const Part muzzle{
        BothSides({{0.3f, 0.32f, -0.5f}, {0.23f, 0.12f, -0.5f}, {0.27f, 0.12f, -0.1f}, {0.32f, 0.32f, 0}})};
    // Nose and eyes start at z = -0.52, just in front of the face at -0.5, so that the trim shows
    // instead of being buried.
    const Part nose{Plate({{0, 0.38f}, {-0.06f, 0.23f}, {0.06f, 0.23f}}, -0.52f, -0.45f), Surface::Trim};
    const Part eye{
        Plate({{0.07f, 0.5f}, {0.31f, 0.62f}, {0.33f, 0.48f}, {0.25f, 0.39f}, {0.11f, 0.4f}}, -0.52f, -0.45f),
        Surface::Trim};
    const Part cheek{{{0.48f, 0.36f, -0.3f},
                      {0.34f, 0.4f, -0.5f},
                      {0.3f, 0.22f, -0.48f},
                      {0.38f, 0.24f, -0.2f},
                      {0.36f, 0.42f, 0}}};
    Parts parts = Parts{cranium, muzzle, nose} + Pair(eye) + Pair(cheek);
    // Two teeth a side, from 0.01 to 0.11 and from 0.125 to 0.225, mirrored to four. They hang
    // from the muzzle's lower edge at 0.12 and stay within its half-width of 0.23.
    for (float x : {0.01f, 0.125f})
        parts = parts +
                Pair({Plate({{x, 0.12f}, {x + 0.1f, 0.12f}, {x + 0.05f, 0}}, -0.5f, -0.43f), Surface::Trim});
    return {parts, 7};
}

/// It hinges at the top of its back.
Model SkullJaw() {
    const Part chin{
        BothSides({{0.24f, 0.15f, -0.45f}, {0.15f, 0, -0.45f}, {0.2f, 0, -0.3f}, {0.24f, 0.15f, -0.3f}})};
    // Shares two corners with the chin and two with the hinge. Move a shared corner in both parts,
    // or the jaw may come apart there.
    const Part side{{{0.24f, 0.15f, -0.45f},
                     {0.15f, 0, -0.45f},
                     {0.16f, 0.15f, -0.35f},
                     {0.38f, 0.2f, 0.2f},
                     {0.28f, 0.2f, 0.2f},
                     {0.34f, 0.04f, 0.3f}}};
    const Part hinge{{{0.38f, 0.2f, 0.15f},
                      {0.28f, 0.2f, 0.2f},
                      {0.34f, 0.04f, 0.3f},
                      {0.4f, 0.4f, 0.45f},
                      {0.32f, 0.4f, 0.32f}}};
    Parts parts = Parts{chin} + Pair(side) + Pair(hinge);
    // Spaced like the upper teeth, but pointing up from the chin's top at 0.15.
    for (float x : {0.01f, 0.125f})
        parts = parts + Pair({Plate({{x, 0.15f}, {x + 0.1f, 0.15f}, {x + 0.05f, 0.27f}}, -0.45f, -0.38f),
                              Surface::Trim});
    return {parts, 4};
}

/// It stands on its point; the handle goes on top.
Model SwordBlade() {
    // Thickest on the middle line and without thickness at x = 0.055, which gives a diamond-shaped
    // section.
    const Part spine{BothSides({{0, 0.08f, 0},
                                {0.055f, 0.18f, 0},
                                {0.055f, 1, 0},
                                {0, 0.18f, 0.02f},
                                {0, 0.18f, -0.02f},
                                {0, 1, 0.02f},
                                {0, 1, -0.02f}})};
    // Just 0.006 thick, but 0.08 wide to each side against the spine's 0.055, so it sticks out as
    // the cutting edge. Its point alone reaches down to 0.
    const Part edge{
        Plate({{0, 0}, {0.08f, 0.16f}, {0.08f, 1}, {-0.08f, 1}, {-0.08f, 0.16f}}, -0.003f, 0.003f),
        Surface::Trim};
    return {{spine, edge}, 4};
}

Model SwordHandle() {
    // The right half, drawn outward from x = 0, so that its mirror image meets it in the middle.
    const Part guard{Plate({{0, 0}, {0.16f, 0.01f}, {0.22f, 0.09f}, {0, 0.06f}}, -0.035f, 0.035f)};
    const Part grip{Rings(6, {{0.032f, 0.05f}, {0.026f, 0.29f}}), Surface::Body, {{0.15f, 0.18f}}};
    // Begins at 0.26, inside the grip that ends at 0.29, so no gap opens between them.
    const Part pommel{Rings(4, {{0, 0.26f}, {0.055f, 0.31f}, {0, 0.36f}}), Surface::Trim};
    return {Pair(guard) + Parts{grip, pommel}, 3};
}

/// A flat-topped tree of the plains.
Model Tree() {
    // The stripe is given in the tree's heights, hence at.y, while the points are made around 0
    // and moved afterwards. It starts 1 below the crown and ends 0.025 above its base, so just the
    // lower rim is striped.
    const auto crown = [](Vec3 at, float radius) {
        Part part{Rings(6, {{radius, 0}, {radius * 0.55f, radius * 0.5f}}),
                  Surface::Body,
                  {{at.y - 1, at.y + 0.025f}}};
        for (Vec3& point : part.points) point += at;
        return part;
    };
    // A three-cornered base that narrows to one tip. The tips end inside their crowns: the trunk's
    // at 0.92 lies in the crown from 0.82 to 0.99.
    const auto limb = [](float fromHeight, Vec3 tip, float radius) {
        Part part{Rings(3, {{radius, fromHeight}})};
        part.points.push_back(tip);
        return part;
    };
    return {{limb(0, {0.02f, 0.92f, 0}, 0.07f), limb(0.3f, {0.24f, 0.66f, 0.08f}, 0.035f),
             limb(0.22f, {-0.25f, 0.56f, -0.08f}, 0.04f), crown({0, 0.82f, 0}, 0.34f),
             crown({0.2f, 0.62f, 0.08f}, 0.2f), crown({-0.22f, 0.52f, -0.08f}, 0.17f)},
            3};
}

/// Three chevrons that point along +x.
Model TurnSign() {
    Parts parts;
    // Steps of 0.32 with chevrons 0.36 long make the row span exactly -0.5 to 0.5.
    for (float x : {-0.5f, -0.18f, 0.14f})
        for (float y : {0.f, 0.6f})
            parts.push_back(
                {Plate({{x, y}, {x + 0.15f, y}, {x + 0.36f, 0.3f}, {x + 0.21f, 0.3f}}, -0.02f, 0.02f),
                 Surface::Sign});
    return {parts, 3};
}

/// Three chevrons on the road that point along +z.
Model BoostArrow() {
    Parts parts;
    for (float z : {-0.25f, -0.09f, 0.07f}) {
        // The right half, 0.008 thick, with the outline in x and z. Its inner edge lies at x = 0,
        // where the mirrored half joins it.
        Part half{.surface = Surface::Boost};
        for (Vec2 corner : {Vec2{0.15f, 0}, {0.15f, 0.08f}, {0, 0.18f}, {0, 0.1f}})
            for (float y : {0.f, 0.008f}) half.points.push_back({corner.x, y, z + corner.y});
        parts = parts + Pair(half);
    }
    return {parts, 3};
}

Model Gate() {
    // An open path from foot to foot. Both ends go down to -0.03, so the arch starts below height
    // 0, as the line between them does.
    const Stroke arch{{-0.56f, -0.03f}, {-0.72f, 0.22f}, {-0.72f, 0.5f}, {-0.46f, 0.76f},
                      {0.46f, 0.76f},   {0.72f, 0.5f},   {0.72f, 0.22f}, {0.56f, -0.03f}};
    const Part line{Box({-0.55f, -0.03f, -0.04f}, {0.55f, 0.005f, 0.04f}), Surface::Gate};
    const Part pointer{Plate({{-0.12f, 0.7f}, {0.12f, 0.7f}, {0, 0.58f}}, -0.02f, 0.02f), Surface::Gate};
    return {BarAlong(arch, 0.06f, 0.1f, Surface::Gate) + Parts{line, pointer}, 8};
}

// One body part with a frame and no stripes; Striped does the reverse.
Model Framed(Polygon points, int shards) { return {{{points, Surface::Body, {}, kFrame}}, shards}; }

Model Striped(Polygon points, std::vector<Stripe> stripes, int shards) {
    return {{{points, Surface::Body, stripes}}, shards};
}

}  // namespace

Model ModelOf(TrackTileType type) {
    using enum TrackTileType;
    // Used for the lettering; the other models have fixed sizes.
    const BoundingBox& extent = TileShape::Of(type).extent;
    switch (type) {
        case Cube: return Framed(Post(1, 0, 1), 3);
        case Pyramid: return Framed(Rings(4, {{0.707f, 0}, {0, 1}}), 3);
        case Triangle90DegreeSided:
            return Framed(TriangularPrism({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}), 3);
        case TriangleEvenSided:
            // Each side is 1 long: the depth of 2 * 0.433 = 0.866 is the height of such an
            // equilateral triangle.
            return Framed(TriangularPrism({{0, -0.433f}, {-0.5f, 0.433f}, {0.5f, 0.433f}}), 3);
        // Stripes are ranges of height. One that ends at 2 runs past the top at 1, so it covers
        // everything above its start.
        case PyramidHex: return Striped(Rings(6, {{0.5f, 0}, {0, 1}}), {{0.2f, 0.28f}, {0.75f, 2}}, 3);
        case CylinderHex: return Striped(Rings(6, {{0.5f, 0}, {0.5f, 1}}), {{0.82f, 0.94f}}, 3);
        case Cylinder12Sided:
            return Striped(Rings(12, {{0.5f, 0}, {0.5f, 1}}), {{0.15f, 0.27f}, {0.73f, 0.85f}}, 3);
        // Columns are 1 tall whatever their kind, and their width carries the proportion: 0.2 for
        // 1 to 5, and 0.1 for 1 to 10.
        case ColumnSquare1x1x5: return Striped(Post(0.2f, 0, 1), {{0.7f, 0.74f}, {0.86f, 2}}, 3);
        case ColumnSquare1x1x10: return Striped(Post(0.1f, 0, 1), {{0.78f, 2}}, 3);
        case Sphere:
            // Centred on the origin, unlike the shapes that stand on height 0. The stripe ends at
            // the two middle rings, so it fills the upright belt between them.
            return Striped(Rings(10, {{0, -0.5f},
                                      {0.27f, -0.42f},
                                      {0.45f, -0.22f},
                                      {0.496f, -0.06f},
                                      {0.496f, 0.06f},
                                      {0.45f, 0.22f},
                                      {0.27f, 0.42f},
                                      {0, 0.5f}}),
                           {{-0.06f, 0.06f}}, 4);
        case SphereLowPoly:
            // The twist staggers the two rings by half a side, which gives the twelve corners of a
            // regular icosahedron.
            return Striped(Rings(5, {{0, -0.5f}, {0.447f, -0.224f}, {0.447f, 0.224f}, {0, 0.5f}}, 0.5f),
                           {{-0.04f, 0.04f}}, 3);
        case Diamond: return {{{Rings(6, {{0, -0.5f}, {0.5f, 0.14f}, {0.28f, 0.4f}}), Surface::Trim}}, 1};
        case SkullLowPolyHead: return SkullHead();
        case SkullLowPolyJaw: return SkullJaw();
        case Sword1Blade: return SwordBlade();
        case Sword1Handle: return SwordHandle();
        case GrasslandTree: return Tree();
        case TurnArrow: return TurnSign();
        case AcceleratingArrow: return BoostArrow();
        case CheckpointTrigger: return Gate();
        case VantoroText: return {Lettering("VANTORO", extent), 12};
        case ByQuelmarText: return {Lettering("BY QUELMAR", extent), 8};
        // A kind without a case stops here, so a new one needs its model before it can be baked.
        default: throw NotImplementedError("no model for " + NameOf(type));
    }
}

}  // namespace vantoro
