#pragma once

#include "engine/render/Camera.h"

namespace vantoro {

class SmokeImageEffect;

/// On a child of the main camera: takes one layer over from it, and draws that into a texture of its own
/// size for SmokeImageEffect.
class SmokeCameraScript : public CameraHook {
public:
    Ref<Camera> mainCamera;   ///< The scene's when not set.
    unsigned lightLayer = 0;  ///< A layer mask.
    float rtSizeMultiplier = 1;
    float updateTextureNotMoreOftenThan = 0.5f;  ///< Real seconds.

    void OnEnable() override;
    void OnDisable() override;
    void BeforeCull(Camera& camera) override;

private:
    void PrepareLightCamera();
    PixelSize WantedSize() const;
    void BuildTexture(PixelSize size);

    Ref<Camera> lightCamera;
    Ref<SmokeImageEffect> effect;
    float lastTimeTextureUpdated = -1;
};

}  // namespace vantoro
