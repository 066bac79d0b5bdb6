/*
 * Keeps a ring of mark sections and draws them all as one mesh, with one quad reserved for each
 * slot. AddSkidMark stores a section, JoinSections works out its edges from the one before, and
 * WriteQuad copies both into the slot's four vertices. Callers hold the returned index and pass it
 * back to go on with a strip. Positions are in world space, in the sections and in the mesh alike.
 */
#include "vehicle/effects/Skidmarks.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

constexpr float kNeverCulled = 1e9f;

MeshData EmptyQuads(int count) {
    MeshData data;
    data.vertices.resize(4 * count);
    data.normals.resize(4 * count);
    data.tangents.resize(4 * count);
    data.colors.resize(4 * count);
    data.uvs[0].resize(4 * count);
    // The triangles never change later, only the vertices do. Slot 1 gets 4, 6, 5 and 6, 7, 5.
    // Until a slot is written its corners coincide and nothing shows.
    auto& triangles = data.subMeshes.emplace_back();
    for (int slot = 0; slot < count; ++slot)
        for (int corner : {0, 2, 1, 2, 3, 1}) triangles.push_back(4 * slot + corner);
    return data;
}

}  // namespace

void Skidmarks::OnCreate() {
    skidmarks.resize(MAX_MARKS);
    marksMesh = Mesh::Create(EmptyQuads(MAX_MARKS));
    // Marks may land anywhere, so the bounds are made huge once instead of being recomputed for
    // each new mark.
    const Vec3 corners[] = {kOne * -kNeverCulled, kOne * kNeverCulled};
    marksMesh->SetBounds(BoundingBox::FromPoints(corners));

    MeshRenderer& renderer = GetObject().GetOrAdd<MeshRenderer>();
    renderer.mesh = marksMesh;
    renderer.material = skidmarksMaterial;
    renderer.castShadows = false;
    renderer.worldSpace = true;
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    // Written this way round, the test turns away NaN as well as negative values.
    if (!(intensity >= 0)) return kNoMark;
    const bool continues = lastIndex != kNoMark;
    // Too close to the last section: the strip keeps its end, and the caller gets the same index
    // back.
    if (continues && (pos - skidmarks.at(lastIndex).Pos).SqrLength() < MIN_DISTANCE * MIN_DISTANCE)
        return lastIndex;

    // Slots are reused in a circle, the oldest first: with MAX_MARKS 4 they run 0, 1, 2, 3, 0.
    const int slot = std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
    MarkSection& current =
        skidmarks[slot] = {.Pos = pos + normal * GROUND_OFFSET,
                           .Normal = normal,
                           .Intensity = static_cast<std::uint8_t>(Clamp01(intensity) * 255),
                           .LastIndex = lastIndex};
    // A strip's first section is only a point, as a quad needs two. The join must come before the
    // write, because it fills in the edges, tangent and uvPos that are copied.
    if (continues) {
        JoinSections(skidmarks[lastIndex], current);
        WriteQuad(slot, skidmarks[lastIndex], current);
    }
    return slot;
}

void Skidmarks::JoinSections(MarkSection& last, MarkSection& current) const {
    // Square to both the travel and the surface normal, so the strip lies flat on a slope.
    const Vec3 side = Cross(current.Pos - last.Pos, current.Normal).Normalized();
    current.Posl = current.Pos + side * (MARK_WIDTH / 2);
    current.Posr = current.Pos - side * (MARK_WIDTH / 2);
    current.Tangent = WithW(side, 1);
    if (last.LastIndex == kNoMark) {  // A strip's start has no direction of its own.
        // The start takes over the edges of the second section, so the first quad has no area and
        // the visible strip begins there.
        last.Tangent = current.Tangent;
        last.Posl = current.Posl;
        last.Posr = current.Posr;
    }
    // Runs on along the strip, so the texture is not stretched by uneven spacing: 0.5 units at a
    // distancePerUV01 of 2 adds 0.25.
    current.uvPos = last.uvPos + Distance(current.Posl, last.Posl) / distancePerUV01;
}

void Skidmarks::WriteQuad(int slot, const MarkSection& last, const MarkSection& current) {
    MeshData& data = marksMesh->Edit();
    for (int corner = 0; corner < 4; ++corner) {
        // Corners 0 and 1 are the left and right of the older section, 2 and 3 those of the newer.
        // EmptyQuads builds its triangles on this order.
        const bool right = corner % 2, front = corner / 2;
        const MarkSection& section = front ? current : last;
        const int vertex = 4 * slot + corner;
        data.vertices[vertex] = right ? section.Posr : section.Posl;
        data.normals[vertex] = section.Normal;
        data.tangents[vertex] = section.Tangent;
        // Intensity travels as alpha, and blends from one section to the next across the quad.
        data.colors[vertex] = {255, 255, 255, section.Intensity};
        data.uvs[0][vertex] = {right ? 1.f : 0.f, SetUVsWithDistanceValue ? section.uvPos
                                                  : front                 ? 1.f
                                                                          : 0.f};
    }
}

// Quads with all corners in one point have no area. The sections are kept, so a strip can still be
// continued from its last index.
void Skidmarks::MakeAllMarksConvergeIntoPoint() { std::ranges::fill(marksMesh->Edit().vertices, Vec3{}); }

// Quads written later show again, since WriteQuad sets their colours anew.
void Skidmarks::MakeAllMarksTransparent() {
    std::ranges::fill(marksMesh->Edit().colors, Color32{255, 255, 255, 0});
}

void Skidmarks::OnOriginShift(Vec3 offset) {
    for (Vec3& vertex : marksMesh->Edit().vertices) vertex += offset;
    // The sections must move along with the mesh, or the next quad of a strip would stretch back
    // to the old origin.
    for (MarkSection& section : skidmarks)
        for (Vec3* point : {&section.Pos, &section.Posl, &section.Posr}) *point += offset;
}

}  // namespace vantoro
