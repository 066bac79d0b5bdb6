/*
 * Turns the live renderers into a sorted list for one view and draws slices of it in batches.
 * Gather filters, culls and sorts, and must come before the Draw methods. They group neighbouring
 * items that share material, mesh, part and mirroring, and pass each group to the device as one
 * draw. Items hold plain pointers to renderers, meshes, materials and matrices, so these must stay
 * alive and in place until the drawing is done.
 */
#include "engine/render/frame/DrawList.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Shader.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

constexpr Mat4 kIdentity;
constexpr std::size_t kUsualMost = 1024;  // Renderers in a view. With room for them, play allocates nothing.
constexpr float kForegroundDepth = 14;    // World units from the camera.

BoundingSphere SphereAround(const BoundingBox& box, const Mat4& matrix) {
    // The length of a column is the scale along that axis, whatever the rotation. Half extents of
    // (1, 2, 2) at scale 1 give a radius of 3, and at scale 2 a radius of 6.
    const Vec3 half = box.Extents();
    const Vec3 sides{matrix.columns[0].Xyz().Length() * half.x, matrix.columns[1].Xyz().Length() * half.y,
                     matrix.columns[2].Xyz().Length() * half.z};
    return {matrix.Point(box.Center()), sides.Length()};
}

bool IsMirrored(const Mat4& matrix) {
    // The sign of the determinant: a scale of (-1, 1, 1) mirrors, while two negative axes cancel
    // out. Mirroring reverses the winding of the triangles, so such items cannot share a batch
    // with others.
    return Dot(Cross(matrix.columns[0].Xyz(), matrix.columns[1].Xyz()), matrix.columns[2].Xyz()) < 0;
}

/// What can be seen of a mesh that its material scatters. Widens the sphere by as far as its pieces move.
std::optional<MeshPart> VisiblePart(const Material& material, BoundingSphere& sphere) {
    if (!material.scatter) return MeshPart::All;
    const Scatter& scatter = *material.scatter;
    const float distance = Distance(sphere.center, material.GetVector(scatter.point).Xyz());
    const float near = material.GetFloat(scatter.near), far = material.GetFloat(scatter.far);
    // Even the nearest point of the sphere lies beyond far, so nothing is left to see.
    if (distance - sphere.radius > far) return std::nullopt;
    if (distance + sphere.radius <= near) return MeshPart::Outside;
    // Widened by the share that its farthest point has reached. With near 10, far 20 and reach 4,
    // a sphere of radius 2 at distance 13 ends at 15, halfway, and grows by 2.
    sphere.radius += material.GetFloat(scatter.reach) * InverseLerp(near, far, distance + sphere.radius);
    return MeshPart::All;
}

bool IsTransparent(const DrawList::Item& item) {
    return item.material->renderQueue >= Material::kTransparentQueue;
}

auto BatchOf(const DrawList::Item& item) {
    return std::tie(item.material, item.mesh, item.part, item.mirrored);
}

bool DrawnBefore(const DrawList::Item& a, const DrawList::Item& b) {
    if (a.foreground != b.foreground) return a.foreground;
    if (a.material->renderQueue != b.material->renderQueue)
        return a.material->renderQueue < b.material->renderQueue;
    // Blending needs the farthest first, so transparent items batch only where neighbours happen
    // to match.
    if (IsTransparent(a)) return a.distance > b.distance;
    // The material is compared first, which keeps changes of material few. Within a batch the
    // nearest come first, so that the depth test can reject what they hide.
    if (BatchOf(a) != BatchOf(b)) return BatchOf(a) < BatchOf(b);
    return a.distance < b.distance;
}

}  // namespace

void DrawList::Gather(const Frustum& frustum, Vec3 eye, unsigned layers, Filter wanted) {
    items.clear();
    items.reserve(kUsualMost);
    placements.reserve(kUsualMost);
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!renderer->mesh || !renderer->material || !(layers >> renderer->GetObject().layer & 1)) continue;
        if (!wanted || wanted(*renderer)) Consider(*renderer, frustum, eye);
    }
    std::ranges::sort(items, DrawnBefore);
    // Foreground items sort first and are all opaque, and transparent ones sort last. Both counts
    // are therefore lengths from the start of the list: of 10 items with 3 transparent, the first
    // 7 are opaque.
    foregroundCount = static_cast<std::size_t>(std::ranges::count(items, true, &Item::foreground));
    opaqueCount = items.size() - static_cast<std::size_t>(std::ranges::count_if(items, IsTransparent));
}

void DrawList::Consider(const MeshRenderer& renderer, const Frustum& frustum, Vec3 eye) {
    if (renderer.mesh->Empty()) return;
    const Mat4& matrix = renderer.worldSpace ? kIdentity : renderer.GetTransform().LocalToWorld();
    BoundingSphere sphere = SphereAround(renderer.mesh->Bounds(), matrix);
    // Taken before VisiblePart widens the sphere, so that scattering does not pull an item into
    // the foreground.
    const float radius = sphere.radius;
    const auto part = VisiblePart(*renderer.material, sphere);
    // A centre that is not finite would give a distance that cannot be ordered, and the sort
    // relies on a consistent order.
    if (!part || !sphere.center.IsFinite() || !frustum.Touches(sphere)) return;
    Item item{&renderer, renderer.material.get(), renderer.mesh.get(), &matrix, Distance(sphere.center, eye),
              *part,     IsMirrored(matrix)};
    // Judged by the nearest point: a centre at 18 with radius 5 counts, as 13 is below 14.
    item.foreground = !IsTransparent(item) && item.distance - radius < kForegroundDepth;
    items.push_back(item);
}

/// `prepare` gets each batch's first item and says which part to draw, if any.
template <class Prepare>
void DrawList::DrawBatches(Items some, Prepare prepare) {
    for (std::size_t next = 0; next < some.size();) {
        const Item& first = some[next];
        placements.clear();
        // The first item always matches itself, so each round moves on by at least one, even when
        // prepare then declines the draw.
        for (; next < some.size() && BatchOf(some[next]) == BatchOf(first); ++next)
            placements.push_back({some[next].matrix, &some[next].renderer->block});
        if (const std::optional<MeshPart> part = prepare(first))
            Device::Current().Draw(*first.mesh, *part, placements, first.mirrored);
    }
}

void DrawList::DrawSurfaces(Items some) {
    const Material* inUse = nullptr;
    DrawBatches(some, [&](const Item& item) {
        // Starts as null in each call, so the first batch always sets its material, whatever was
        // in use before.
        if (item.material != inUse) Device::Current().Use(*(inUse = item.material));
        return item.part;
    });
}

void DrawList::DrawEdges(Items some) {
    const Material* inUse = nullptr;
    DrawBatches(some, [&](const Item& item) -> std::optional<MeshPart> {
        // Declined before Use, so inUse still names the material that is really set.
        if (!item.material->shader->HasEdgePass()) return std::nullopt;
        if (item.material != inUse) Device::Current().Use(*(inUse = item.material), Shader::kEdgePass);
        return MeshPart::Edges;
    });
}

void DrawList::DrawWith(const Material& material, Items some) {
    Device::Current().Use(material);
    // One material stands in for the items' own, and the part found in Consider is ignored.
    DrawBatches(some, [](const Item&) { return MeshPart::Outside; });
}

}  // namespace vantoro
