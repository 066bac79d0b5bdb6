/*
 * Makes the templates of markers that are placed in a scene to show bounds, connection points,
 * diamonds and labels. The shapes are put together triangle by triangle in a MeshData, or loaded,
 * and then passed to Flat, which builds the mesh and material once and returns a template whose
 * copies share them. Label is the exception, as it has no mesh here and only adds a component.
 */
#include "scenes/track/MarkerTemplates.h"

#include "core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "track/live/WorldLabel.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro::MarkerTemplates {
namespace {

constexpr int kRingSegments = 64;
constexpr float kRingHalfWidth = 0.002f;
constexpr float kLift = 0.01f;  // Of a flat marker above the road.

// Vertices are not shared between triangles, so the next index is simply the number of vertices so
// far; it must be read before the corner is added. The resize leaves an existing first submesh as
// it is.
void AddTriangle(MeshData& mesh, std::initializer_list<Vec3> corners) {
    mesh.subMeshes.resize(1);
    for (Vec3 corner : corners) {
        mesh.subMeshes[0].push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back(corner);
        mesh.normals.push_back(kUp);
    }
}

void AddFlatRectangle(MeshData& mesh, float halfWidth, float near, float far) {
    AddTriangle(mesh, {{-halfWidth, kLift, near}, {-halfWidth, kLift, far}, {halfWidth, kLift, far}});
    AddTriangle(mesh, {{-halfWidth, kLift, near}, {halfWidth, kLift, far}, {halfWidth, kLift, near}});
}

/// A cross in section, so that it shows from every side.
void AddRing(MeshData& mesh, Vec3 axis, Vec3 spoke) {
    // With 64 segments each step turns by 5.625 degrees.
    const Quat step = Quat::AngleAxis(360.f / kRingSegments, axis);
    // Half the spoke is the radius, so a spoke of length one gives a ring one unit across. It must
    // be at right angles to the axis, or the ring would not lie flat around its centre.
    Vec3 from = spoke / 2;
    // One strip is widened along the axis, the other along the radius. As the radius is 0.5, 0.5
    // times 0.004 gives 0.002, the same half width as the first. A ring thus takes 64 x 2 x 2 =
    // 256 triangles.
    for (int segment = 0; segment < kRingSegments; ++segment, from = step * from)
        for (Vec3 side : {axis * kRingHalfWidth, from * (2 * kRingHalfWidth)}) {
            AddTriangle(mesh, {from - side, from + side, step * (from + side)});
            AddTriangle(mesh, {from - side, step * (from + side), step * (from - side)});
        }
}

/// Draws the mesh from both sides, in one colour.
Template Flat(std::string name, MeshData data, Color color, std::string tag = "") {
    // Cloned because the colours set below would otherwise change every user of the loaded
    // material.
    const auto material = Material::Load("lit")->Clone();
    // Black takes away the lit colour and leaves the emission, so a marker looks the same in any
    // light and its upward normals do not matter.
    material->SetColor("_Color", kBlack);
    material->SetColor("_EmissionColor", color);
    material->SetInt("_Culling", static_cast<int>(Culling::Off));
    return {std::move(name), [=, mesh = Mesh::Create(std::move(data))](SceneObject& object) {
                object.tag = tag;
                object.Add<MeshRenderer>(mesh, material).castShadows = false;
            }};
}

}  // namespace

Template Sphere(std::string name, Color color) {
    MeshData cage;
    AddRing(cage, kUp, kForward);
    AddRing(cage, kRight, kForward);
    AddRing(cage, kForward, kUp);
    return Flat(std::move(name), cage, color);
}

Template ConnectPoint() {
    MeshData sign;  // A line as wide as the road, and beyond it an arrow that points out of the room.
    // From the origin outwards: the line from 0.02 to 0.07, the shaft from 0.07 to 0.35, then the
    // head, which narrows to a point at 0.65.
    AddFlatRectangle(sign, 0.5f, 0.02f, 0.07f);
    AddFlatRectangle(sign, 0.06f, 0.07f, 0.35f);
    AddTriangle(sign, {{-0.2f, kLift, 0.35f}, {0, kLift, 0.65f}, {0.2f, kLift, 0.35f}});
    return Flat("ConnectPoint", sign, kWhite, Tags::kRoomConnectPoint);
}

// Uses the Diamond tile's own mesh, so the marker has the outline of what it stands for.
Template DiamondPlace() {
    return Flat("DiamondPlace", MeshData::Load(TileShape::Of(TrackTileType::Diamond).MeshAsset()),
                Color::Hex(0xFFD24D), Tags::kDiamond);
}

Template Label() {
    return {"Label", [](SceneObject& object) { object.Add<WorldLabel>(); }};
}

}  // namespace vantoro::MarkerTemplates
