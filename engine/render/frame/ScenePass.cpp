#include "engine/render/frame/ScenePass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/frame/SkyDome.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/render/resources/Shader.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

/// Pixels: 4 at 720 lines. Edge shaders fade out towards its sides.
float LineWidth(PixelSize size) {
    return std::max(4.f, std::round(static_cast<float>(std::min(size.width, size.height)) / 180));
}

void SetViewValues(const Camera& camera) {
    ShaderValues& values = GlobalValues();
    const auto width = static_cast<float>(camera.Size().width),
               height = static_cast<float>(camera.Size().height);
    values.SetMatrix("uViewProjection", camera.Projection() * camera.WorldToView());
    values.SetVector("uCameraPosition", WithW(camera.GetTransform().Position(), 1));
    values.SetVector("uClipRange", {camera.nearClip, camera.farClip});
    values.SetVector("uViewSize", {width, height, 1 / width, 1 / height});
    values.SetFloat("uPixelAngle", 2 * std::tan(camera.fieldOfView * kDegToRad / 2) / height);
    values.SetFloat("uLineWidth", LineWidth(camera.Size()));
    values.SetFloat("uTime", Time::Game());
    glLineWidth(LineWidth(camera.Size()));
}

Mat4 BoxOf(const Projector& projector) {
    const Quat back = projector.GetTransform().Rotation().Inverse();
    const Vec2 half = projector.size / 2;
    return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, 0, projector.range) *
           Mat4::TRS(back * -projector.GetTransform().Position(), back, kOne);
}

/// Confines drawing to the pixels that a box covers. Leaves it free when the box reaches behind the camera.
void ScissorTo(const Mat4& worldToBox, const Camera& camera) {
    const Mat4 boxToWorld = worldToBox.Inverse();
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = camera.WorldToScreenPoint(
            boxToWorld.Point({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f}));
    const BoundingBox around = BoundingBox::FromPoints(corners);
    if (around.min.z < camera.nearClip) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(around.min.x), RoundToInt(around.min.y), RoundToInt(around.Size().x),
              RoundToInt(around.Size().y));
}

bool TakesProjections(const MeshRenderer& renderer) { return renderer.material->renderType != "Transparent"; }

bool ReadsDepth(const DrawList::Item& item) {
    static const int kSceneDepth = PropertyId("uSceneDepth");
    return item.material->shader->Variant(*item.material, 0).HasUniform(kSceneDepth);
}

}  // namespace

void ScenePass::Draw(const Camera& camera, RenderTexture* into, int samples) {
    for (MeshRenderer* renderer : MeshRenderer::Live())
        if (camera.cullingMask >> renderer->GetObject().layer & 1)
            Guarded([&] { renderer->BeforeDraw(camera); });
    visible.Gather(Frustum(camera.cullingMatrix.value_or(camera.Projection() * camera.WorldToView())),
                   camera.GetTransform().Position(), camera.cullingMask);

    SetViewValues(camera);
    target.Begin(into, samples);
    RehearseNextMaterial(camera);
    Device::Current().ClearDepth();
    if (!camera.sky) Device::Current().ClearColor(camera.backgroundColor);

    // The foreground and the sky have few vertices and most of the pixels; the rest is the other way round.
    // In this order the pixels of the one are shaded while the vertices of the other are worked out.
    visible.DrawSurfaces(visible.Foreground());
    if (camera.sky) dome.Draw(*camera.sky);
    Device::Current().BeginShading();
    if (camera.sky) dome.DrawStars(*camera.sky);
    visible.DrawSurfaces(visible.Opaque().subspan(visible.Foreground().size()));
    for (const Projector* projector : Projector::Live()) Project(*projector, camera);
    Device::Current().BeginShading();
    if (camera.drawEdges) visible.DrawEdges(visible.Opaque());
    DrawTransparent(camera, into && camera.depthTexture);
    target.End(camera.depthTexture);
}

void ScenePass::Project(const Projector& projector, const Camera& camera) {
    if (!projector.material) return;
    const Mat4 box = BoxOf(projector);
    receivers.Gather(Frustum(box), {}, camera.cullingMask & ~projector.ignoreLayers, TakesProjections);
    GlobalValues().SetMatrix("uWorldToProjector", box);
    ScissorTo(box, camera);
    receivers.DrawWith(*projector.material, receivers.Opaque());
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawTransparent(const Camera& camera, bool depthReadable) {
    // A depth buffer cannot be sampled while it is in use, so those that read it get a copy.
    std::shared_ptr<RenderTexture> copy;
    if (depthReadable && std::ranges::any_of(visible.Transparent(), ReadsDepth)) {
        copy = RenderTexture::Temporary({camera.Size(), true});
        target.CopyDepthTo(*copy);
    }
    GlobalValues().SetTexture("uSceneDepth", copy ? copy->Depth() : nullptr);
    visible.DrawSurfaces(visible.Transparent());
    if (camera.drawEdges) visible.DrawEdges(visible.Transparent());
}

// A few materials are looked at each frame and at most one pass is compiled, so all are ready soon after they
// are made or the settings change, and none stalls a later frame by showing for the first time.
void ScenePass::RehearseNextMaterial(const Camera& camera) {
    constexpr int kLookedAtEachFrame = 8;
    const auto& all = Shared::Get().everyMaterial;
    Device& device = Device::Current();
    for (int i = 0; i < kLookedAtEachFrame && !all.empty(); ++i, ++nextRehearsed) {
        const auto material = all[nextRehearsed % all.size()].lock();
        if (!material || !material->rehearsed || !material->shader || material->shader->IsForScreen())
            continue;
        if (device.Rehearse(*material, 0, target.Kind())) return;
        if (camera.drawEdges && material->shader->HasEdgePass() &&
            device.Rehearse(*material, Shader::kEdgePass, target.Kind()))
            return;
    }
}

}  // namespace vantoro
