/*
 * Prepares the light values that the later scene passes read from the global shader values.
 * Prepare picks a caster, sends the lights with that one in the first column, and, if there is
 * one, renders depth from its direction into a square map fitted around the view of the given
 * camera. It leaves the shadow framebuffer bound, so a pass has to bind its own target afterwards.
 */
#include "engine/render/frame/Lighting.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gl/Textures.h"
#include "engine/render/resources/Shader.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

// Lights are packed into the four columns of a matrix; those beyond the fourth are dropped.
constexpr int kMostLights = 4;

/// One light a column, with the one that casts shadows first.
void SetLights(const Light* caster) {
    // Zeros are written out because a default Mat4 is the identity. Unused columns thus stay
    // black.
    Mat4 directions{{{}, {}, {}, {}}}, colors = directions;
    int count = 0;
    const auto add = [&](const Light& light) {
        if (count == kMostLights) return;
        // Points towards the light, with w = 0 for a direction.
        directions.columns[count] = WithW(-light.GetTransform().Forward(), 0);
        colors.columns[count++] = light.color.ToVec4() * light.intensity;
    };
    if (caster) add(*caster);
    for (const Light* light : Light::Live())
        if (light != caster) add(*light);
    GlobalValues().SetMatrix("uLightDirections", directions);
    GlobalValues().SetMatrix("uLightColors", colors);
}

/// A box ahead of the camera as the light sees it. It moves in whole texels, or shadows would crawl.
Mat4 ShadowBox(const Light& light, const Camera& camera, int side) {
    // With a shadowDistance of 50 and a side of 1024, half is 30 and a texel is 60 / 1024, about
    // 0.059 units. The centre lies 22.5 ahead of the eye, so across the light the box runs from
    // 7.5 behind it to 52.5 ahead.
    const float half = light.shadowDistance * 0.6f, texel = 2 * half / static_cast<float>(side);
    const Quat toLight = light.GetTransform().Rotation().Inverse();
    const Transform& eye = camera.GetTransform();
    Vec3 centre = toLight * (eye.Position() + eye.Forward() * (light.shadowDistance * 0.45f));
    // Depth along the light needs no rounding, as moving along it does not shift the texel grid.
    for (const int axis : {0, 1}) centre[axis] = std::floor(centre[axis] / texel) * texel;
    return Mat4::Orthographic(-half, half, -half, half, -2 * half, 2 * half) *
           Mat4::TRS(-centre, toLight, kOne);
}

bool CastsShadows(const MeshRenderer& renderer) {
    return renderer.castShadows && renderer.material->renderType != "Transparent";
}

}  // namespace

void Lighting::Prepare(const Camera& camera) {
    const auto& lights = Light::Live();
    // The first live light with soft shadows is the caster; further ones still shine, but without
    // shadows.
    const auto found = std::ranges::find(lights, LightShadows::Soft, &Light::shadows);
    const Light* caster = found == lights.end() ? nullptr : *found;
    SetLights(caster);
    GlobalValues().SetKeyword("SHADOWS", caster);
    if (caster) DrawShadowMap(*caster, camera);
}

void Lighting::DrawShadowMap(const Light& light, const Camera& camera) {
    const int side = static_cast<int>(light.shadowResolution);
    const Mat4 box = ShadowBox(light, camera, side);
    // Has to come before the texture is set below, since it may replace the map.
    BindShadowMap(side);
    ShaderValues& values = GlobalValues();
    values.SetMatrix("uWorldToShadow", box);
    values.SetVector("uShadow", {light.shadowBias, light.shadowNormalBias, 1.f / static_cast<float>(side)});
    values.SetTexture("uShadowMap", shadowMap);

    if (!depthOnly) depthOnly = Material::Create(Shader::Load("shadow_caster"));
    Device::Current().ClearDepth();
    // The camera's layers apply, so what it is told not to draw casts no shadow either.
    casters.Gather(Frustum(box), {}, camera.cullingMask, CastsShadows);
    casters.DrawWith(*depthOnly, casters.Opaque());
}

void Lighting::BindShadowMap(int side) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, side, side);
    // The framebuffer keeps its attachment, so a map of the right size needs no further work.
    if (shadowMap && shadowMap->Width() == side) return;
    shadowMap = std::make_shared<DepthTexture>(side, side, true);
    shadowMap->Attach();
}

}  // namespace vantoro
