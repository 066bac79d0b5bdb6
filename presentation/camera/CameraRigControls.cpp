// What the player does to the camera by hand, and the menu's view that it is done to.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/util/UIUtility.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/utility/FollowTransformScript.h"
#include "presentation/utility/RotatingScript.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {
namespace {

bool Showing(ScreenType screen) { return ScreenCtrl::instance->CurrentScreen() == screen; }

}  // namespace

bool CameraRigController::ManualCameraRotatingEnabled() const {
    return Showing(ScreenType::MainMenuScreen) || Showing(ScreenType::PaintScreen);
}

void CameraRigController::ReadTouch() {
    // With two or more fingers down the drag rests, and front() needs at least one.
    if (Input::Touches().size() != 1 || !ManualCameraRotatingEnabled()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) touchDown(touch.position);
    if (touch.phase == TouchPhase::Ended) touchUp();
    if (touch.phase == TouchPhase::Moved) touchDragged(touch.position);
}

void CameraRigController::ReadMouse() {
    if (!ManualCameraRotatingEnabled()) return;
    // The press comes before the drag, which needs the position that touchDown stores.
    if (Input::Pressed(MouseButton::Left))
        touchDown(Input::MousePosition());
    else if (Input::Released(MouseButton::Left))
        touchUp();
    else if (Input::Held(MouseButton::Left))
        touchDragged(Input::MousePosition());
}

void CameraRigController::ReadZoomControls(float deltaTime) {
    const float wheel = Input::Wheel().y;
    // The wheel changes the height alone and leaves cameraZoom as it is. The keys below change
    // cameraZoom and derive the height from it.
    if (std::abs(wheel) >= 0.0001f && Showing(ScreenType::PlayScreen)) ZoomCamera(-wheel);

    const float direction = Input::Held(Key::Q) ? 1.f : Input::Held(Key::E) ? -1.f : 0.f;
    if (direction == 0) return;
    float& zoom = gameController->global->cameraZoom;
    // Half the range per second, so a full sweep takes two seconds. At 0.01 or less,
    // IsFirstPersonView holds.
    zoom = Clamp01(zoom + direction * 0.5f * deltaTime);
    SetZoomValueNormalizedAndModifyWithCurve(zoom);
}

void CameraRigController::touchDown(Vec2 position) {
    // A press that starts on the interface turns nothing, even if it then slides off it.
    isTouchedDown = !UIUtility::IsPointerOverUIObject(position);
    prevPos = position;
}

void CameraRigController::touchDragged(Vec2 position) {
    if (!isTouchedDown || !ManualCameraRotatingEnabled()) return;
    const Vec2 back = prevPos - position;
    Transform& target = FollowObjectMainMenu->transform;
    // Dragging right by half the screen's width turns the target 125 degrees about its own up
    // axis.
    target.SetRotation(target.Rotation() *
                       Quat::AngleAxis(-250 * back.x / static_cast<float>(Display::Width()), kUp));
    // A drag over a third of the screen's height covers the whole range of heights.
    WorkshopOffsetChange(back.y * 3 / static_cast<float>(Display::Height()));
    prevPos = position;
}

void CameraRigController::WorkshopOffsetChange(float changeYPosRel) {
    const auto [lowest, highest] = WorkshopYPosLimits;
    // With limits of -0.6 and 1.6, a height of 0.5 is a share of 0.5; a change of 0.25 makes it
    // 0.75, a height of 1.05.
    menuCameraHeight =
        Lerp(lowest, highest, (menuCameraHeight - lowest) / (highest - lowest) + changeYPosRel);
    PlaceMenuCamera();
}

void CameraRigController::PlaceMenuCamera() {
    const Vec3 made = initialMainMenuModeCameraOffset;
    // Scaling all three axes moves the camera away without changing its direction. The stored
    // height stays unscaled, so repeated calls do not add up.
    vcMainMenuMode->body.offset = Vec3{made.x, menuCameraHeight, made.z} * CalcAccountAspectRatio();
}

void CameraRigController::SetMainMenuCameraAutoRotate(bool on) {
    FollowObjectMainMenuRotatingScript->SetEnabled(on);
}

void CameraRigController::ChangeFollowObjectMainMenuFollowOffset() {
    // Two routines would both write the offset. The new one starts from wherever the old one had
    // got to.
    offsetTransition.Stop();
    offsetTransition = StartRoutine(MoveMenuTarget(Showing(ScreenType::PaintScreen)
                                                       ? FollowObjectMainMenuFollowOffsetPaintScreen
                                                       : FollowObjectMainMenuFollowOffsetDefault));
}

Routine CameraRigController::MoveMenuTarget(Vec3 target) {
    constexpr float kSeconds = 0.5f;
    const Ref<FollowTransformScript> follower = FollowObjectMainMenu->Get<FollowTransformScript>();
    const Vec3 start = follower->Offset;
    for (const float began = Time::Game(); Time::Game() - began < kSeconds;) {
        follower->Offset = Lerp(start, target, (Time::Game() - began) / kSeconds);
        co_await NextFrame();
    }
    // The loop ends once the time is up, usually with its last step short of the target.
    follower->Offset = target;
}

}  // namespace vantoro
