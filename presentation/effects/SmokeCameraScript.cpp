/*
 * Keeps a second camera in step with the main one and has it draw the light layer into a texture
 * that SmokeImageEffect reads. Enabling sets up the camera, texture and layer masks, BeforeCull
 * follows changes of view and size, and disabling hands the layer back.
 */
#include "presentation/effects/SmokeCameraScript.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/SmokeImageEffect.h"

namespace vantoro {

void SmokeCameraScript::OnEnable() {
    if (!mainCamera) mainCamera = Camera::Main();
    effect = mainCamera->GetObject().GetOrAdd<SmokeImageEffect>();
    // BuildTexture sets the target of the camera that this call finds or adds, so it has to come
    // second.
    PrepareLightCamera();
    BuildTexture(WantedSize());
    GetTransform().SetLocalPosition({});
}

void SmokeCameraScript::PrepareLightCamera() {
    lightCamera = GetObject().GetOrAdd<Camera>();
    lightCamera->backgroundColor = {0.25f, 0.25f, 0.25f, 1};
    lightCamera->nearClip = mainCamera->nearClip;
    lightCamera->farClip = mainCamera->farClip;
    lightCamera->order = mainCamera->order - 10;
    lightCamera->cullingMask = lightLayer;
    mainCamera->cullingMask &= ~lightLayer;
}

PixelSize SmokeCameraScript::WantedSize() const {
    const PixelSize full = mainCamera->Size();
    const PixelSize size{RoundToInt(rtSizeMultiplier * static_cast<float>(full.width)),
                         RoundToInt(rtSizeMultiplier * static_cast<float>(full.height))};
    // A small multiplier can round a side to 0: 0.001 of 400 pixels is 0.4. The fallback is a
    // square.
    if (size.width > 0 && size.height > 0) return size;
    Log::Warning("The light texture would have no pixels; using the camera's width instead");
    return {full.width, full.width};
}

void SmokeCameraScript::BuildTexture(PixelSize size) {
    lastTimeTextureUpdated = Time::Real();
    effect->lightsTexture = lightCamera->target = RenderTexture::Create({size, true});
}

void SmokeCameraScript::BeforeCull(Camera&) {
    lightCamera->fieldOfView = mainCamera->fieldOfView;
    // The wait runs from the last build, not the last check, so a steadily changing size causes at
    // most one new texture per interval.
    if (Time::Real() - lastTimeTextureUpdated < updateTextureNotMoreOftenThan) return;
    if (const PixelSize wanted = WantedSize(); wanted != lightCamera->Size()) BuildTexture(wanted);
}

void SmokeCameraScript::OnDisable() {
    if (lightCamera) lightCamera->target.reset();
    if (effect) effect->lightsTexture.reset();
    // Or the layer would be drawn by neither camera.
    if (mainCamera) mainCamera->cullingMask |= lightLayer;
}

}  // namespace vantoro
