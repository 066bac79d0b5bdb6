#include "core/GCtrl.h"

#include "core/record/Global.h"
#include "core/util/StringUtility.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Display.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/DistancePanelScript.h"
#include "screens/hud/SpeedPanelScript.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/VehicleControls.h"

namespace vantoro {

GCtrl::GCtrl() = default;
GCtrl::~GCtrl() = default;

// The difficulty rises, and reaches the vehicle's speed limit, step by step: raised once a frame, the limit
// that the thrust reads would stand still for a varying number of steps, and where a run ends would then
// depend on the frame rate.
void GCtrl::OnPhysicsStep(float step) {
    if (hoverCarControlCustom3) {
        if (IncreaseDifficultyOverTime && screenCtrl->CurrentScreen() == ScreenType::PlayScreen)
            RaiseDifficulty(step);
        SetMaxSpeedOnDifficulty(SpeedLimitDifficulty());
    }
    UpdateRememberVehiclePosition();
}

void GCtrl::OnUpdate(float) {
    if (hoverCarControlCustom3) FollowRun();
    if (ispc) WatchDesktopDevices();
    if (Input::Pressed(Key::U)) ShowHideUI();
}

void GCtrl::FollowRun() {
    const bool playing = screenCtrl->CurrentScreen() == ScreenType::PlayScreen;
    if (playing) distanceAtLoss.reset();

    const Vec3 position = hoverCarControlCustom3->GetTransform().Position();
    if (hoverCarControlCustom3->Autoaccelerate()) {
        AddDistance(Distance(vehicleLastPos, position) * distanceAndSpeedShowScaleMultiplier);
        SetDiamondsDistanceMultipliers(false);
    }
    vehicleLastPos = position;
    UpdateSpeedPanel();
    distancePanelScript->distanceValueText->SetText(
        StringUtility::FloatToCharArray(distanceTravelled / 1000, 2));

    SetMaxSpeedAndFractureParametersOnDifficulty(SpeedLimitDifficulty(), difficulty);
}

void GCtrl::AddDistance(float metres) {
    // What rounding drops is carried to the next frame: hours into a run, it is a good share of each step.
    const float before = distanceTravelled, owed = metres + distanceRoundedOff;
    distanceTravelled += owed;
    distanceRoundedOff = owed - (distanceTravelled - before);
}

void GCtrl::UpdateSpeedPanel() {
    const float toKilometresPerHour = 3.6f * distanceAndSpeedShowScaleMultiplier;
    speedPanelScript->SetSpeed(vehicleRB->Velocity().Length() * toKilometresPerHour,
                               hoverCarControlCustom3->MaxVelocity * toKilometresPerHour,
                               hoverCarControlCustom3->MaxPossibleVelocity * toKilometresPerHour);
}

void GCtrl::WatchDesktopDevices() {
    const Vec2 mouse = Input::MousePosition();
    if (mouse != prevMousePosition || Input::Pressed(MouseButton::Left) || Input::Pressed(MouseButton::Right))
        lastMouseActivity = Time::Game();
    prevMousePosition = mouse;
    Display::SetCursorVisible(Time::Game() - lastMouseActivity < hideMouseCursorAfterInactivityTime);

    const int gamepads = Input::GamepadCount();
    if (gamepads != gamepadNumber && screenCtrl->CurrentScreen() == ScreenType::PlayScreen)
        screenCtrl->BackButtonTouched();
    gamepadNumber = gamepads;
}

// Far from the origin floats grow coarse, and hover, camera and shards would begin to tremble.
void GCtrl::OnLateUpdate(float) {
    constexpr float kFarthest = 2000, kGrid = 200;
    if (!hoverCarControlCustom3 || gameMode != GameMode::Infinity ||
        screenCtrl->CurrentScreen() != ScreenType::PlayScreen)
        return;
    const Vec3 position = hoverCarControlCustom3->GetTransform().Position();
    if (position.Length() < kFarthest) return;
    const Vec3 cells = position / kGrid;
    Scenes::ShiftOrigin(Vec3{std::round(cells.x), std::round(cells.y), std::round(cells.z)} * -kGrid);
}

void GCtrl::OnOriginShift(Vec3 offset) {
    vehicleLastPos += offset;
    for (int back = 0; back < vehicleLastPosRoundArray.Size(); ++back)
        vehicleLastPosRoundArray.Peek(back).pos += offset;
}

Routine GCtrl::CallActionAfterDelayNumberOfFrames(int delayFrames, std::function<void()> action) {
    if (delayFrames > 0) co_await Frames(delayFrames);
    action();
}

Routine GCtrl::RenderReflectionProbeAfterDelayNumberOfFrames(int delayFrames) {
    return CallActionAfterDelayNumberOfFrames(delayFrames, [this] { reflectionProbe->RenderProbe(); });
}

Routine GCtrl::RenderReflectionProbeAfterDelay(float delay) {
    co_await RealSeconds(delay);
    reflectionProbe->RenderProbe();
}

}  // namespace vantoro
