/*
 * Runs one frame: Draw resets the statistics, takes over the GL state and tidies the pools, then
 * draws the cameras that have a target texture, the main camera through its image effects, and the
 * overlay. CallHooks refills the one shared list of effects for whichever camera it is given, so
 * for the main camera it has to come after the texture cameras and ahead of DrawToScreen. A null
 * texture stands for the window throughout.
 */
#include "engine/render/frame/FrameDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/render/resources/Shader.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

FrameDrawer::FrameDrawer() : copier(Material::Create(Shader::Load("copy"))) {}

void FrameDrawer::Draw(Overlay* overlay, int samples) {
    // Reads the shader count of the frame before, so it has to come ahead of the reset below.
    ReleaseIdleCompiler();
    device.statistics = {};
    device.TakeOver();
    Housekeep();

    Camera* main = Camera::Main();
    const bool underEffects = main && overlay && overlay->BeforeImageEffects();
    if (main) {
        DrawCameras(*main, underEffects ? overlay : nullptr, samples);
    } else {
        // With no main camera nothing else covers the window, so it is cleared before the overlay
        // goes on top.
        device.DrawInto(nullptr);
        device.ClearColor(kBlack);
    }
    if (overlay && !underEffects) DrawOverlay(*overlay, Display::NativeSize());
}

void FrameDrawer::DrawCameras(Camera& main, Overlay* underEffects, int samples) {
    lighting.Prepare(main);
    // Textures come before the main picture, which can then show what they hold in this same
    // frame. The effects gathered for these cameras go unused; the call is there for BeforeCull.
    for (Camera* camera : Camera::Live()) {
        if (!camera->target) continue;
        CallHooks(*camera);
        texturePass.Draw(*camera, camera->target.get(), 0);
    }
    CallHooks(main);
    // After the hooks, which may choose the sky's keywords.
    if (main.sky)
        for (ReflectionProbe* probe : ReflectionProbe::Live()) probe->Advance(dome, *main.sky);
    DrawToScreen(main, underEffects, samples);
}

void FrameDrawer::CallHooks(Camera& camera) {
    effects.clear();
    camera.GetObject().ForEachComponent([&](Component& component) {
        auto* hook = dynamic_cast<CameraHook*>(&component);
        if (!hook || !hook->IsLive()) return;
        // Runs before Needs is asked, so a hook can still settle in it whether it has work this
        // frame.
        hook->BeforeCull(camera);
        auto* effect = dynamic_cast<ImageEffect*>(hook);
        if (effect && effect->Needs() != ImageEffect::Work::None) effects.push_back(effect);
    });
}

void FrameDrawer::DrawToScreen(Camera& camera, Overlay* underEffects, int samples) {
    // Every copy of the whole picture is dear, so it goes to the window as early as it can.
    int copiesLeft =
        static_cast<int>(std::ranges::count(effects, ImageEffect::Work::Copy, &ImageEffect::Needs));
    // A reduced picture needs one more copy to stretch it over the window. With two copying
    // effects that makes 3, so neither effect reaches 0 and the final Blit fills the window; at
    // native size it is 2, and the second effect draws there itself.
    if (Display::Size() != Display::NativeSize()) ++copiesLeft;
    const bool direct = copiesLeft == 0 && samples == 0 && !camera.depthTexture;
    const auto scene = direct ? nullptr : RenderTexture::Temporary({Display::Size(), true});
    mainPass.Draw(camera, scene.get(), samples);
    // The pass leaves its target bound, so the overlay lands in the scene's picture, at that
    // picture's size.
    if (underEffects) DrawOverlay(*underEffects, Display::Size());

    GlobalValues().SetTexture("uSceneDepth", scene ? scene->Depth() : nullptr);
    auto picture = scene;
    for (ImageEffect* effect : effects) {
        auto result = picture;
        if (effect->Needs() == ImageEffect::Work::Copy)
            result = --copiesLeft == 0 ? nullptr : RenderTexture::Temporary({Display::Size()});
        Guarded([&] { effect->Render(picture, result.get()); });
        picture = result;
    }
    // Null here means that the scene or the last copying effect has already gone to the window.
    if (picture) Blit(picture, nullptr, *copier, 0);
}

void FrameDrawer::Blit(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination,
                       const Material& material, int pass) {
    static const int kSource = PropertyId("uSource"), kSourceTexel = PropertyId("uSourceTexel");
    GlobalValues().SetTexture(kSource, source);
    GlobalValues().SetVector(
        kSourceTexel, {1 / static_cast<float>(source->Width()), 1 / static_cast<float>(source->Height())});
    device.DrawInto(destination);
    device.Use(material, pass);
    device.Cover();
    // Clears the global slot, so that a later pass drawing into this texture does not also have it
    // bound as a source.
    GlobalValues().SetTexture(kSource, nullptr);
}

void FrameDrawer::DrawOverlay(Overlay& overlay, PixelSize size) {
    // The overlay draws with GL state of its own, and the image effects may follow it, so the
    // device's state is set up again afterwards.
    device.HandOver();
    overlay.DrawOverlay(size);
    device.TakeOver();
}

/// The driver's compiler holds several megabytes, and comes back by itself if it is needed again.
void FrameDrawer::ReleaseIdleCompiler() {
    constexpr int kLongestIdle = 12;
    // A frame that compiled sets 12, and the same call takes it to 11. Eleven more calls without
    // compiling reach 0 and release once; the count then rests at 0.
    if (device.statistics.shadersCompiled > 0) framesUntilRelease = kLongestIdle;
    if (framesUntilRelease > 0 && --framesUntilRelease == 0) glReleaseShaderCompiler();
}

/// Frees the temporary textures that are no longer asked for, and sends newly loaded meshes ahead of need.
void FrameDrawer::Housekeep() {
    constexpr int kLongestIdle = 8, kMeshesAFrame = 2;
    Shared& shared = Shared::Get();
    for (auto& pooled : shared.temporaries) ++pooled.idleFrames;
    std::erase_if(shared.temporaries,
                  [](const Shared::Pooled& pooled) { return pooled.idleFrames > kLongestIdle; });
    // Meshes are held weakly, and one that has died in the queue still uses up one of the frame's
    // two turns.
    for (int i = 0; i < kMeshesAFrame && !shared.meshesToSend.empty(); ++i) {
        if (const auto mesh = shared.meshesToSend.back().lock()) mesh->MoveToGpu();
        shared.meshesToSend.pop_back();
    }
}

}  // namespace vantoro
