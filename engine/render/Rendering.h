#pragma once

#include <memory>

#include "engine/System.h"
#include "engine/assets/Image.h"
#include "engine/platform/Display.h"

namespace vantoro {

class Material;
class RenderTexture;

/// Something drawn flat over the world with GL calls of its own: the interface.
class Overlay {
public:
    virtual ~Overlay() = default;
    /// Whether it is drawn before the image effects, so that they touch it too.
    virtual bool BeforeImageEffects() const = 0;
    /// The framebuffer is bound and the viewport covers its `size` pixels, which stand for the whole of
    /// Display::Size. Depth test, culling and scissor are off. Any GL state may be left changed.
    virtual void DrawOverlay(PixelSize size) = 0;
};

struct FrameStatistics {
    int drawCalls = 0, instances = 0, triangles = 0;
    int shadersCompiled = 0;
};

namespace Rendering {

std::unique_ptr<System> MakeSystem();

/// Null takes it away again.
void SetOverlay(Overlay* overlay);

/// Samples a pixel, or 0. It reads back as it was set, and is fitted to the device underneath.
int Antialiasing();
void SetAntialiasing(int samples);

/// For image effects: covers `destination` (null is the screen) with a pass of the material, which gets
/// `source` as uSource and the size of its texel as uSourceTexel.
void Blit(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination, const Material& material,
          int pass = 0);
void Copy(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination);

/// A temporary texture of half the size. A null source is the screen.
std::shared_ptr<RenderTexture> Halve(RenderTexture* source);

/// Draws the scene as it stands and reads it back at the window's size. Empty when there is no GL.
Image Screenshot();
/// Waits until the GPU has done all it was given: for timing.
void Finish();
/// Of the last frame drawn.
const FrameStatistics& Statistics();

}  // namespace Rendering
}  // namespace vantoro
