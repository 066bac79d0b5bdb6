/*
 * Joins the rest of the engine to a single FrameDrawer, which is built at first use. The overlay
 * and the sample count are only stored when set, and are handed over at each draw, so a change
 * shows from the next frame. Blits and copies go through the same drawer, and the system's
 * destructor ends its life.
 */
#include "engine/render/Rendering.h"

#include <GLES3/gl3.h>

#include "engine/render/frame/FrameDrawer.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/resources/RenderTexture.h"

namespace vantoro::Rendering {
namespace {

Overlay* currentOverlay = nullptr;
int antialiasing = 0;
std::unique_ptr<FrameDrawer> drawer;

FrameDrawer& Drawer() {
    if (!drawer) drawer = std::make_unique<FrameDrawer>();
    return *drawer;
}

class RenderSystem : public System {
public:
    // These globals outlive the system, so each is put back to its starting value here. A later
    // call to Drawer() would build a new drawer.
    ~RenderSystem() override {
        drawer.reset();
        GlobalValues() = {};
        Shared::Get() = {};
        GlObject::ForgetAll();
        currentOverlay = nullptr;
        antialiasing = 0;
    }

    void Draw() override { Drawer().Draw(currentOverlay, antialiasing); }
};

}  // namespace

std::unique_ptr<System> MakeSystem() { return std::make_unique<RenderSystem>(); }

void SetOverlay(Overlay* overlay) { currentOverlay = overlay; }

int Antialiasing() { return antialiasing; }
void SetAntialiasing(int samples) { antialiasing = samples; }

void Blit(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination, const Material& material,
          int pass) {
    Drawer().Blit(source, destination, material, pass);
}

void Copy(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    // The copying material's pass 0 does the work, by way of Blit's default argument.
    Blit(source, destination, Drawer().Copier());
}

std::shared_ptr<RenderTexture> Halve(RenderTexture* source) {
    const PixelSize size = source ? source->Size() : Display::NativeSize();
    // Integer division drops an odd pixel: 1125 becomes 562.
    auto half = RenderTexture::Temporary({{size.width / 2, size.height / 2}});
    Device::Current().Resample(source, *half);
    return half;
}

Image Screenshot() {
    if (!Display::CanDraw()) return {};
    // Renders a whole extra frame, so Statistics() tells of this one afterwards. Reading right
    // after drawing matters, as the back buffer's content is not kept for certain once it is
    // presented.
    Drawer().Draw(currentOverlay, antialiasing);
    Image image(Display::NativeSize().width, Display::NativeSize().height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The alpha left in the framebuffer is a by-product of blending, and would make parts of the
    // picture see-through.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Finish() {
    if (Display::CanDraw()) glFinish();
}

const FrameStatistics& Statistics() {
    static const FrameStatistics kNothing;
    // Without a drawer the answer is all zeros, and asking does not create one.
    return drawer ? drawer->Statistics() : kNothing;
}

}  // namespace vantoro::Rendering
