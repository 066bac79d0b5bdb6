#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantoro {

class Material;
class Mesh;
class MeshRenderer;

/// Shows a plain mesh near the vehicle, and the one cut into shards farther away.
class SimpleFractureSwapScript : public Component {
public:
    std::shared_ptr<Mesh> SimpleMesh, FracturedMesh;
    std::shared_ptr<Material> SimpleMaterial, FracturedMaterial;  ///< The track's when not set.
    Ref<SceneObject> FollowTransform;                             ///< The vehicle when not set.
    float SwapDistance = 0;                                       ///< The level controller's when 0.
    Ref<MeshRenderer> meshRenderer;                               ///< Found in the children when not set.
    bool SetFracturedOnStartAndDisable = false;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    const Transform* Target() const;
};

}  // namespace vantoro
