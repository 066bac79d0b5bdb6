#include "engine/render/frame/FrameDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Shared.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

FrameDrawer::FrameDrawer() : copier(Material::Create(Shader::Load("copy"))) {}

void FrameDrawer::Draw(Overlay* overlay, int samples) {
    device.statistics = {};
    device.TakeOver();
    Housekeep();

    Camera* main = Camera::Main();
    const bool underEffects = main && overlay && overlay->BeforeImageEffects();
    if (main) {
        DrawCameras(*main, underEffects ? overlay : nullptr, samples);
    } else {
        device.DrawInto(nullptr);
        device.ClearColor(kBlack);
    }
    if (overlay && !underEffects) DrawOverlay(*overlay, Display::NativeSize());
}

void FrameDrawer::DrawCameras(Camera& main, Overlay* underEffects, int samples) {
    if (main.sky)
        for (ReflectionProbe* probe : ReflectionProbe::Live()) probe->Advance(dome, *main.sky);
    lighting.Prepare(main);
    for (Camera* camera : Camera::Live()) {
        if (!camera->target) continue;
        CallHooks(*camera);
        texturePass.Draw(*camera, camera->target.get(), 0);
    }
    CallHooks(main);
    DrawToScreen(main, underEffects, samples);
}

void FrameDrawer::CallHooks(Camera& camera) {
    effects.clear();
    camera.GetObject().ForEachComponent([&](Component& component) {
        auto* hook = dynamic_cast<CameraHook*>(&component);
        if (!hook || !hook->IsLive()) return;
        hook->BeforeCull(camera);
        if (auto* effect = dynamic_cast<ImageEffect*>(hook)) effects.push_back(effect);
    });
}

void FrameDrawer::DrawToScreen(Camera& camera, Overlay* underEffects, int samples) {
    const bool scaled = Display::Size() != Display::NativeSize();
    const bool direct = effects.empty() && !scaled && samples == 0 && !camera.depthTexture;
    const auto picture = direct ? nullptr : RenderTexture::Temporary({Display::Size(), true});
    mainPass.Draw(camera, picture.get(), samples);
    if (underEffects) DrawOverlay(*underEffects, Display::Size());
    if (direct) return;
    if (effects.empty()) return Blit(picture, nullptr, *copier, 0);

    GlobalValues().SetTexture("uSceneDepth", picture->Depth());
    if (scaled) device.screen = RenderTexture::Temporary({Display::Size()});
    RunEffects(picture);
    if (const auto small = std::exchange(device.screen, nullptr)) Blit(small, nullptr, *copier, 0);
}

void FrameDrawer::RunEffects(std::shared_ptr<RenderTexture> picture) {
    for (ImageEffect* effect : effects) {
        const bool last = effect == effects.back();
        const auto result = last ? nullptr : RenderTexture::Temporary({picture->Size()});
        bool drew = false;
        Guarded([&] { drew = effect->Render(picture, result.get()); });
        if (drew)
            picture = result;
        else if (last)
            Blit(picture, nullptr, *copier, 0);
    }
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
    GlobalValues().SetTexture(kSource, nullptr);
}

void FrameDrawer::DrawOverlay(Overlay& overlay, PixelSize size) {
    device.HandOver();
    overlay.DrawOverlay(size);
    device.TakeOver();
}

/// Frees the temporary textures that are no longer asked for, and sends newly loaded meshes ahead of need.
void FrameDrawer::Housekeep() {
    constexpr int kLongestIdle = 8, kMeshesAFrame = 2;
    Shared& shared = Shared::Get();
    for (auto& pooled : shared.temporaries) ++pooled.idleFrames;
    std::erase_if(shared.temporaries,
                  [](const Shared::Pooled& pooled) { return pooled.idleFrames > kLongestIdle; });
    for (int i = 0; i < kMeshesAFrame && !shared.meshesToSend.empty(); ++i) {
        if (const auto mesh = shared.meshesToSend.back().lock()) mesh->Buffers().SendEdges();
        shared.meshesToSend.pop_back();
    }
}

}  // namespace vantoro
