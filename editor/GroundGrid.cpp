/*
 * Builds the grid's mesh anew before each draw, as its strips depend on where the camera and the
 * object are. From each whole-tile corner around the object, one stroke runs a tile along x and
 * one a tile along z, and together they make up the lines. The vertices are in world space, so the
 * axes stay in place when the object moves.
 */
#include "editor/GroundGrid.h"

#include "engine/render/Camera.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

constexpr int kReach = 14;           // Tiles.
constexpr float kHeight = -0.02f;    // Tiles.
constexpr float kHalfWidth = 0.45f;  // Pixels, near enough.
constexpr Color kLine = Color::Hex(0x4A5576), kAxisX = Color::Hex(0xC85560), kAxisZ = Color::Hex(0x5590F0);

}  // namespace

// The material is cloned because the settings below would otherwise change the shared one.
GroundGrid::GroundGrid() : MeshRenderer(Mesh::Create({}), Material::Load("lit")->Clone()) {
    material->SetFloat("_SelfLit", 1);
    material->SetInt("_Culling", static_cast<int>(Culling::Off));
    castShadows = false;
    worldSpace = true;
}

void GroundGrid::BeforeDraw(const Camera& camera) {
    const Vec3 middle = GetTransform().Position();
    MeshData& lines = mesh->Edit() = {.subMeshes = {{}}};
    for (int column = -kReach; column <= kReach; ++column)
        for (int row = -kReach; row <= kReach; ++row) {
            // With the object at x = 3.4 the corners run from -11 to 17. They are whole numbers,
            // so the exact comparisons with 0 below hold.
            const Vec3 corner{std::round(middle.x) + column, kHeight, std::round(middle.z) + row};
            AddStroke(lines, camera, corner, kRight, corner.z == 0 ? kAxisX : kLine);
            AddStroke(lines, camera, corner, kForward, corner.x == 0 ? kAxisZ : kLine);
        }
}

// A strip that faces the camera, and widens with its distance so as to look evenly thin.
void GroundGrid::AddStroke(MeshData& lines, const Camera& camera, Vec3 from, Vec3 along, Color color) const {
    const auto fadeAt = [&](Vec3 place) {
        // Over the ground, the fade goes from 0 at 4.7 tiles to 1 at 14, and is half way at 9.3.
        return InverseLerp(kReach / 3.f, kReach,
                           ProjectOnPlane(place - GetTransform().Position(), kUp).Length());
    };
    if (fadeAt(from) == 1) return;
    // The indices count from the vertices present so far, so they must be added before this
    // stroke's four.
    for (int corner : {0, 1, 2, 2, 1, 3})
        lines.subMeshes[0].push_back(static_cast<int>(lines.vertices.size()) + corner);
    for (Vec3 end : {from, from + along}) {
        const Vec3 sight = end - camera.GetTransform().Position();
        // At distance 10 in a view 680 high, half the width is 10 * 0.45 / 680 = 0.0066 tiles.
        const Vec3 side =
            Cross(sight, along).Normalized() * (sight.Length() * kHalfWidth / camera.Size().height);
        lines.vertices.insert(lines.vertices.end(), {end - side, end + side});
        lines.normals.insert(lines.normals.end(), 2, kUp);
        lines.colors.insert(lines.colors.end(), 2,
                            Color32::From(Lerp(color, camera.backgroundColor, fadeAt(end))));
    }
}

}  // namespace vantoro
