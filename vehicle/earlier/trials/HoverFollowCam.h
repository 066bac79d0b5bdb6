#pragma once

#include "core/Layers.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// Follows the object tagged "Player" from behind, as high and as far as it started, and stays this side of
/// walls.
class HoverFollowCam : public Component {
public:
    float m_camHeight = 0, m_camDist = 0;
    Ref<SceneObject> m_player;
    int m_layerMask = ~(1 << Layers::kVehicle);

    void OnFirstFrame() override;
    void OnUpdate(float) override;
};

}  // namespace vantoro
