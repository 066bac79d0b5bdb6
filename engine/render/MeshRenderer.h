#pragma once

#include <array>

#include "engine/render/resources/ShaderValues.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Camera;
class Material;
class Mesh;

/// A few floats of one renderer's own. A vertex shader takes each as an input of that name
/// (`layout(location = 8) in float _Fade;`, up to 11), so renderers with different values are still drawn
/// together.
class ValueBlock {
public:
    static constexpr int kCapacity = 4;

    /// Throws when the block is full.
    void SetFloat(Property property, float value);
    /// 0 when never set.
    float GetFloat(Property property) const;

private:
    std::array<int, kCapacity> ids{};
    std::array<float, kCapacity> values{};
};

/// Draws a mesh at its object's pose, while it is live and has both a mesh and a material.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    ValueBlock block;
    bool castShadows = true;
    bool worldSpace = false;  ///< The vertices are world positions, and the object's pose is ignored.

    /// Called for each camera that draws this layer, before culling, and never in a frame that is not
    /// drawn: the place for a subclass (particles, ribbons) to fill its mesh.
    virtual void BeforeDraw(const Camera&) {}

    /// A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    /// Every live renderer, in no particular order.
    static const std::vector<MeshRenderer*>& Live();

private:
    void Unlist();

    int place = -1;  // In the list of live renderers.
};

}  // namespace vantoro
