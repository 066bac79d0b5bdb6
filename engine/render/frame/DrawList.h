#pragma once

#include <span>
#include <vector>

#include "engine/render/frame/Frustum.h"
#include "engine/render/gl/Device.h"

namespace vantoro {

/// The renderers that a view can see, in the order to draw them, batched by material and mesh.
class DrawList {
public:
    struct Item {
        const MeshRenderer* renderer;
        const Material* material;
        Mesh* mesh;
        const Mat4* matrix;
        float distance;  ///< From the eye.
        MeshPart part;
        bool mirrored;
        bool foreground = false;  ///< Opaque, and close to the camera.
    };
    using Items = std::span<const Item>;
    using Filter = bool (*)(const MeshRenderer&);

    void Gather(const Frustum& frustum, Vec3 eye, unsigned layers, Filter wanted = nullptr);
    Items Opaque() const { return Items(items).first(opaqueCount); }
    /// The first of the opaque ones.
    Items Foreground() const { return Items(items).first(foregroundCount); }
    Items Transparent() const { return Items(items).subspan(opaqueCount); }

    void DrawSurfaces(Items some);
    void DrawEdges(Items some);
    /// The outer faces of them all, with this material in place of their own.
    void DrawWith(const Material& material, Items some);

private:
    void Consider(const MeshRenderer& renderer, const Frustum& frustum, Vec3 eye);
    template <class Prepare>
    void DrawBatches(Items some, Prepare prepare);

    std::vector<Item> items;
    std::size_t foregroundCount = 0, opaqueCount = 0;
    std::vector<Placement> placements;
};

}  // namespace vantoro
