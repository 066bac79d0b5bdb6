#pragma once

#include "engine/render/Camera.h"

namespace vantoro {

/// While enabled, has the camera on its object cull with another volume than its own view.
class CullingOverride : public CameraHook {
public:
    void BeforeCull(Camera& camera) override {
        cam = camera;
        camera.cullingMatrix = ViewToClip(camera) * camera.WorldToView();
    }
    void OnDisable() override {
        if (cam) cam->cullingMatrix.reset();
    }

private:
    virtual Mat4 ViewToClip(const Camera& camera) const = 0;

    Ref<Camera> cam;
};

}  // namespace vantoro
