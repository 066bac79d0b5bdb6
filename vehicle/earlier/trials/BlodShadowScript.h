#pragma once

#include "core/Layers.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// Lays a blob of shadow, a quad that looks along its own z, on the tile under its object.
class BlodShadowScript : public Component {
public:
    Ref<SceneObject> BlobShadowTransform;
    float OffsetFromGround = 0.1f;
    float MaxRaycastLength = 100;
    float additionalRaycastShift = 1;  ///< After a miss it tries from this much higher, and then lower.
    int m_layerMask = 1 << Layers::kTiles;

    void OnUpdate(float) override;
};

}  // namespace vantoro
