/*
 * Maps between the world and the screen. The object's pose gives the view matrix, the field of
 * view and clip planes the projection, and the target or the display the size that both the aspect
 * and the pixels come from.
 */
#include "engine/render/Camera.h"

#include "engine/render/resources/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

Camera* Camera::Main() {
    Camera* top = nullptr;
    // Live() is in the order of enabling, so with >= the camera enabled last wins among equal
    // orders.
    for (Camera* camera : Live())
        if (!camera->target && (!top || camera->order >= top->order)) top = camera;
    return top;
}

PixelSize Camera::Size() const { return target ? target->Size() : Display::Size(); }

float Camera::Aspect() const { return static_cast<float>(Size().width) / static_cast<float>(Size().height); }

Mat4 Camera::WorldToView() const {
    const Quat back = GetTransform().Rotation().Inverse();
    return Mat4::TRS(back * -GetTransform().Position(), back, kOne);
}

Mat4 Camera::Projection() const { return Mat4::Perspective(fieldOfView, Aspect(), nearClip, farClip); }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = Projection() * WithW(WorldToView().Point(point), 1);
    // Only the division by zero is caught here: a point behind the camera comes back with a
    // negative z.
    if (clip.w == 0) return {};
    return {(clip.x / clip.w + 1) / 2 * static_cast<float>(Size().width),
            (clip.y / clip.w + 1) / 2 * static_cast<float>(Size().height), clip.w};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Half the view's height at distance 1: about 0.577 for 60 degrees. The middle of the screen
    // gives (0, 0, 1), straight ahead.
    const float reach = std::tan(fieldOfView * kDegToRad / 2);
    const Vec3 inView{(point.x / static_cast<float>(Size().width) * 2 - 1) * reach * Aspect(),
                      (point.y / static_cast<float>(Size().height) * 2 - 1) * reach, 1};
    return {GetTransform().Position(), GetTransform().Rotation() * inView.Normalized()};
}

}  // namespace vantoro
