/*
 * Declares the owner of everything that lasts from frame to frame in drawing: the device, the sky,
 * the lighting and the two scene passes.
 */
#pragma once

#include "engine/render/frame/Lighting.h"
#include "engine/render/frame/ScenePass.h"
#include "engine/render/frame/SkyDome.h"

namespace vantoro {

class ImageEffect;

/// Draws a whole frame: every camera with its image effects, and the overlay.
class FrameDrawer {
public:
    FrameDrawer();

    void Draw(Overlay* overlay, int samples);
    void Blit(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination,
              const Material& material, int pass);
    const Material& Copier() const { return *copier; }
    const FrameStatistics& Statistics() const { return device.statistics; }

private:
    void DrawCameras(Camera& main, Overlay* underEffects, int samples);
    void CallHooks(Camera& camera);
    void DrawToScreen(Camera& camera, Overlay* underEffects, int samples);

    void DrawOverlay(Overlay& overlay, PixelSize size);
    void ReleaseIdleCompiler();
    void Housekeep();

    // Declared first, so that Device::Current() is valid while the members below are built and
    // until they are destroyed.
    Device device;
    SkyDome dome;
    Lighting lighting;
    // Kept apart because a pass without multisampling frees its sample buffers; sharing one would
    // rebuild the main camera's each frame.
    ScenePass mainPass{dome}, texturePass{dome};
    std::shared_ptr<Material> copier;
    std::vector<ImageEffect*> effects;  // Of the camera being drawn.
    int framesUntilRelease = 0;
};

}  // namespace vantoro
