#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

/// Keeps its object at another's position, on the chosen axes and within a vertical band.
class FollowTransformScript : public Component {
public:
    Ref<SceneObject> FollowTransform;
    bool FollowX = true, FollowY = true, FollowZ = true;
    Vec3 Offset;
    float KeepMinYDistance = 0, KeepMaxYDistance = 100;

    void EnableFollowComponent() { SetEnabled(static_cast<bool>(FollowTransform)); }

    void OnFirstFrame() override { EnableFollowComponent(); }
    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
