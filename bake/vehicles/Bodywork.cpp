/*
 * Collects panels into one mesh for each material. Add turns a shell right side out, drops panels
 * that show nothing and sends the rest on, those with a capital letter through AddFramed; all of
 * them end in AddPlain, which appends to the mesh of the finish's material. Tint, shading and
 * fading go into vertex colours, so that several finishes can share a material.
 */
#include "bake/vehicles/Bodywork.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vantoro {
namespace {

struct Finish {
    char letter;
    const char* material;
    Color tint;  // Multiplies the material's colour.
};

// ColorAt compares these by address and not by text, so a finish that should be shaded or faded
// has to use the constant itself.
constexpr char kPaint[] = "vehicle_paint", kTrim[] = "vehicle_wheel", kPlume[] = "vehicle_plume";
constexpr Finish kFinishes[] = {
    {'p', kPaint, kWhite},
    {'s', kPaint, Color::Hex(0x787888)},  // Shaded paint.
    {'k', kTrim, Color::Hex(0x1A1C28)},   // Black.
    {'d', kTrim, Color::Hex(0x3C4258)},   // Dark metal.
    {'m', kTrim, Color::Hex(0x9AA4BC)},   // Bright metal.
    {'w', kTrim, kWhite},
    {'g', "vehicle_glass", kWhite},
    {'f', "vehicle_lights", kWhite},
    {'t', "vehicle_tail_lights", kWhite},
    {'e', "vehicle_tail_lights", Color::Hex(0x707070)},  // Embers.
    {'u', kPlume, kWhite},                               // Exhaust, which fades out backwards.
};

const Finish& FinishOf(char letter) {
    const auto found = std::ranges::find(kFinishes, letter, &Finish::letter);
    if (found == std::end(kFinishes))
        throw std::invalid_argument(std::string("no finish is called ") + letter);
    return *found;
}

/// Towards the side from which the outline runs clockwise, and twice its area long.
Vec3 AreaVector(const Outline& corners) {
    Vec3 area;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return area;
}

bool IsInsideOut(const Shell& shell) {
    // Each term is six times the signed volume between a panel and the origin. For a closed shell
    // the sum does not depend on where the origin lies, and it is negative if the panels face
    // inwards.
    float volume = 0;
    for (const Panel& panel : shell.panels) volume += Dot(panel.corners[0], AreaVector(panel.corners));
    return volume < 0;
}

Outline WithoutRepeats(Outline corners) {
    // Joined outlines may share corners, which turns a quad into a triangle. std::unique compares
    // neighbours in the list, so the last corner is checked against the first separately.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    return corners;
}

Outline Inset(const Outline& corners, float margin) {
    Outline inner;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec3 back = (corners[(i + count - 1) % count] - corners[i]).Normalized();
        const Vec3 on = (corners[(i + 1) % count] - corners[i]).Normalized();
        // At a right angle the divisor is 1 and the corner moves by the margin from both sides.
        // The floor of 0.3 limits how far a sharp corner moves, and avoids dividing by zero on a
        // straight side.
        inner.push_back(corners[i] + (back + on) * (margin / std::max(Cross(back, on).Length(), 0.3f)));
    }
    return inner;
}

/// Paint darkens towards the road, which gives a flat panel some form.
Color32 ColorAt(Vec3 corner, const Panel& panel, const Finish& finish) {
    // Paint at a height of 0.375 is halfway between the limits and gets the shade 0.8.
    const float shade = finish.material == kPaint ? Lerp(0.6f, 1, InverseLerp(0.1f, 0.65f, corner.y)) : 1;
    const bool faded = finish.material == kPlume && corner.z < BoundingBox::FromPoints(panel.corners).max.z;
    return Color32::From((finish.tint * shade).WithAlpha(faded ? 0 : 1));
}

}  // namespace

void Shell::Join(const Outline& from, const Outline& to, const std::string& finishes) {
    // Both outlines need the same number of corners. One letter serves all sides; otherwise there
    // must be one for each side, or at() throws.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        panels.push_back({{from[i], from[next], to[next], to[i]}, finishes.at(finishes.size() == 1 ? 0 : i)});
    }
}

void Shell::CapEnds(Outline first, const Outline& last, const std::string& finishes) {
    // The first cap is reversed so that the two face opposite ways, out of the shell.
    std::ranges::reverse(first);
    panels.push_back({first, finishes.at(0)});
    panels.push_back({last, finishes.back()});
}

void Bodywork::Add(Shell shell) {
    // This has to look at the shell while it is complete: panels marked '-' are not drawn, but
    // they help to close the volume.
    const bool insideOut = IsInsideOut(shell);
    for (Panel& panel : shell.panels) {
        panel.corners = WithoutRepeats(panel.corners);
        if (insideOut) std::ranges::reverse(panel.corners);
        const Vec3 normal = AreaVector(panel.corners).Normalized();
        if (normal == Vec3{} || panel.finish == '-') continue;
        if (std::isupper(panel.finish))
            AddFramed(panel, normal);
        else
            AddPlain(panel, normal);
    }
}

void Bodywork::AddOnBothSides(Shell shell) {
    Add(shell);
    Outline all;
    for (Panel& panel : shell.panels)
        for (Vec3& corner : panel.corners) all.push_back(corner = corner * Vec3{-1, 1, 1});
    // Mirroring turns the shell inside out, which Add puts right. A shell centred within 0.02 of
    // the middle counts as its own mirror image and is not added twice.
    if (std::abs(BoundingBox::FromPoints(all).Center().x) > 0.02f) Add(shell);
}

void Bodywork::AddFramed(const Panel& panel, Vec3 normal) {
    constexpr float kFrameWidth = 0.028f;
    const Outline inner = Inset(panel.corners, kFrameWidth);
    Shell frame;
    frame.Join(panel.corners, inner, "p");
    for (const Panel& side : frame.panels) AddPlain(side, normal);
    AddPlain({inner, static_cast<char>(std::tolower(panel.finish))}, normal);
}

void Bodywork::AddPlain(const Panel& panel, Vec3 normal) {
    const Finish& finish = FinishOf(panel.finish);
    MeshData& mesh = meshes[finish.material];
    mesh.subMeshes.resize(1);
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec3 corner : panel.corners) {
        mesh.vertices.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(ColorAt(corner, panel, finish));
    }
    // The triangles fan out from the first corner, which suits convex panels: four corners give 0,
    // 1, 2 and 0, 2, 3, counted from `first`.
    for (int i = 2; i < std::ssize(panel.corners); ++i)
        mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {first, first + i - 1, first + i});
}

}  // namespace vantoro
