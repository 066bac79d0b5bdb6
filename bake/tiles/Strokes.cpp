/*
 * Turns lines into rows of convex parts, one for each stretch. QuadsAlong widens a line into flat
 * quads that meet at mitred joints, and Extruded gives them depth. BarAlong does just that;
 * Lettering also trims and slants the quads of each letter, sets the letters side by side and at
 * the end stretches the whole text to its box.
 */
#include "bake/tiles/Strokes.h"

#include <map>

namespace vantoro {
namespace {

// On a grid 4 wide and 4 high. Strokes that end at the top or the bottom overshoot, and are cut level.
constexpr float kTop = 4, kPen = 0.84f, kAdvance = 5.5f, kSlant = 0.2f;
constexpr float kUnder = -1.5f, kOver = 5.5f;
const Stroke kOval{{0.8f, 0}, {0, 0.8f}, {0, 3.2f}, {0.8f, 4}, {3.2f, 4},
                   {4, 3.2f}, {4, 0.8f}, {3.2f, 0}, {0.8f, 0}};
const Stroke kStem{{0, kUnder}, {0, kOver}};
const std::map<char, std::vector<Stroke>> kGlyphs{
    {' ', {}},
    {'A', {{{-0.5f, kUnder}, {2.2f, 4.9f}}, {{4.5f, kUnder}, {1.8f, 4.9f}}, {{0.6f, 0.9f}, {3.4f, 0.9f}}}},
    {'B',
     {kStem,
      {{0, 4}, {3, 4}, {3.7f, 3.4f}, {3.7f, 2.6f}, {3, 2}, {0, 2}},
      {{3, 2}, {4, 1.4f}, {4, 0.6f}, {3.3f, 0}, {0, 0}}}},
    {'E', {{{4.2f, 4}, {0, 4}, {0, 0}, {4.2f, 0}}, {{0, 2}, {3.4f, 2}}}},
    {'L', {{{0, kOver}, {0, 0}, {4.2f, 0}}}},
    {'M', {kStem, {{4, kUnder}, {4, kOver}}, {{0, 4.2f}, {2, 1.4f}, {4, 4.2f}}}},
    {'N', {kStem, {{4, kUnder}, {4, kOver}}, {{0.1f, 4.15f}, {3.9f, -0.15f}}}},
    {'O', {kOval}},
    {'Q', {kOval, {{2.2f, 1.6f}, {4.6f, -0.9f}}}},
    {'R',
     {kStem,
      {{0, 4}, {3.2f, 4}, {4, 3.3f}, {4, 2.4f}, {3.2f, 1.7f}, {0, 1.7f}},
      {{2.3f, 1.7f}, {4.6f, -1.1f}}}},
    {'T', {{{-0.3f, 4}, {4.3f, 4}}, {{2, kUnder}, {2, 4}}}},
    {'U', {{{0, kOver}, {0, 0.8f}, {0.8f, 0}, {3.2f, 0}, {4, 0.8f}, {4, kOver}}}},
    {'V', {{{-0.5f, kOver}, {2.2f, -0.9f}}, {{4.5f, kOver}, {1.8f, -0.9f}}}},
    {'Y', {{{-0.8f, 5.2f}, {2, 1.8f}, {4.8f, 5.2f}}, {{2, kUnder}, {2, 1.8f}}}},
};

Vec2 LeftOf(Vec2 from, Vec2 to) { return Vec2{from.y - to.y, to.x - from.x}.Normalized(); }

/// From a point of the line to the left edge of a bar 2 wide.
Vec2 MitreAt(const Stroke& line, std::size_t i) {
    // Closed means exactly equal ends. Such an end takes its second neighbour from across the
    // joint, while an open end is cut square.
    const bool closed = line.front() == line.back();
    const std::size_t last = line.size() - 1;
    const Vec2 before = i > 0    ? LeftOf(line[i - 1], line[i])
                        : closed ? LeftOf(line[last - 1], line[0])
                                 : LeftOf(line[0], line[1]);
    const Vec2 after = i < last ? LeftOf(line[i], line[i + 1]) : closed ? LeftOf(line[0], line[1]) : before;
    // Going right and then up, the normals (0, 1) and (-1, 0) give (-1, 1), which is 1 away from
    // both stretches. A line must not double straight back, as the divisor would be 0.
    return (before + after) / (1 + Dot(before, after));
}

std::vector<Polygon> QuadsAlong(const Stroke& line, float width) {
    // Two neighbouring quads get the same points at their joint, so they meet without a gap.
    const auto edge = [&](std::size_t i, float side) {
        const Vec2 point = line[i] + MitreAt(line, i) * (side * width / 2);
        return Vec3{point.x, point.y, 0};
    };
    std::vector<Polygon> quads;
    for (std::size_t i = 1; i < line.size(); ++i)
        quads.push_back({edge(i - 1, 1), edge(i, 1), edge(i, -1), edge(i - 1, -1)});
    return quads;
}

// The order of the points does not matter, since the faces are found later from their hull.
Part Extruded(const Polygon& outline, float depth, Surface surface) {
    Part part{.surface = surface};
    for (Vec3 corner : outline)
        for (float z : {-depth / 2, depth / 2}) part.points.push_back({corner.x, corner.y, z});
    return part;
}

// Each axis is stretched by itself, so the text takes on the proportions of the box, and the depth
// it was extruded with gives way to the box's.
void Fit(std::vector<Part>& parts, const BoundingBox& box) {
    Polygon all;
    for (const Part& part : parts) all.insert(all.end(), part.points.begin(), part.points.end());
    const BoundingBox drawn = BoundingBox::FromPoints(all);
    for (Part& part : parts)
        for (Vec3& point : part.points)
            for (int axis = 0; axis < 3; ++axis)
                point[axis] = Lerp(box.min[axis], box.max[axis],
                                   InverseLerp(drawn.min[axis], drawn.max[axis], point[axis]));
}

}  // namespace

std::vector<Part> BarAlong(const Stroke& line, float width, float depth, Surface surface) {
    std::vector<Part> parts;
    for (const Polygon& quad : QuadsAlong(line, width)) parts.push_back(Extruded(quad, depth, surface));
    return parts;
}

std::vector<Part> Lettering(std::string_view text, const BoundingBox& box) {
    std::vector<Part> parts;
    float left = 0;
    for (char letter : text) {
        // A character without a glyph makes at() throw std::out_of_range. A space has no strokes
        // and just moves on by half a letter.
        for (const Stroke& stroke : kGlyphs.at(letter))
            for (const Polygon& quad : QuadsAlong(stroke, kPen)) {
                // The cuts at -0.42 and 4.42 are the outer edges of level strokes along y = 0 and
                // y = 4, so uprights end flush with them.
                Polygon outline = Clip(Clip(quad, {kUp, kTop + kPen / 2}), {-kUp, kPen / 2});
                // The slant shifts x alone, so the level cuts stay level: a corner at y = 4 moves
                // 0.8 to the right.
                for (Vec3& corner : outline) corner.x += left + corner.y * kSlant;
                parts.push_back(Extruded(outline, 1, Surface::Sign));
            }
        left += letter == ' ' ? kAdvance / 2 : kAdvance;
    }
    // The width of the text is known only once all its letters are placed.
    Fit(parts, box);
    return parts;
}

}  // namespace vantoro
