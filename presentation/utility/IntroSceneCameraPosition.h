#pragma once

#include "engine/platform/Display.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

/// Lifts the loader's camera on narrow screens, so that its whole backdrop stays in view.
class IntroSceneCameraPosition : public Component {
public:
    Ref<SceneObject> CameraTransform;
    float YPosForLandscape = 12, YPosForPortrait = 35;
    float LandscapeAspectRatio = 2, PortraitAspectRatio = 0.5f;

    void OnUpdate(float) override {
        Vec3 position = CameraTransform->transform.Position();
        position.y = Lerp(YPosForPortrait, YPosForLandscape,
                          InverseLerp(PortraitAspectRatio, LandscapeAspectRatio, Display::Aspect()));
        CameraTransform->transform.SetPosition(position);
    }
};

}  // namespace vantoro
