#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantoro {

class Mesh;

/// Gives a trigger's sphere a faceted look. They all share the mesh made from the first one's.
class SetRandomizedMeshForTriggerScript : public Component {
public:
    static inline std::weak_ptr<Mesh> RandomizedSphereMesh;

    void OnCreate() override;
};

}  // namespace vantoro
