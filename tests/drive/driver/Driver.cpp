/*
 * Turns the state of the running game into held or released steering keys. BeforeFrame runs a
 * decision only when the last press has lasted long enough; Decide surveys the road, forecasts the
 * coming frame and lets a Planner choose, and Hold passes on the change.
 */
#include "tests/drive/driver/Driver.h"

#include "engine/physics/RigidBody.h"
#include "screens/ScreenCtrl.h"
#include "tests/drive/driver/Planner.h"
#include "tests/support/PlayerInput.h"
#include "track/LevelController.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

constexpr float kShortestPress = 0.1f;

Key KeyOf(Steer steer) { return steer == Steer::Left ? Key::Left : Key::Right; }

}  // namespace

bool Driver::BeforeFrame(float frameSeconds) {
    if (--framesToWait > 0) return false;
    // The small subtraction stops rounding from adding a frame: at 60 frames a second this gives
    // 6, not 7. The planner gets the press length in whole frames.
    framesToWait = static_cast<int>(std::ceil(kShortestPress / frameSeconds - 1e-3f));
    const ScreenCtrl& screens = *ScreenCtrl::instance;
    const bool driving = screens.CurrentScreen() == ScreenType::PlayScreen && screens.TimeScaleEnabled();
    Hold(driving ? Decide(frameSeconds, framesToWait * frameSeconds) : Steer::Neither);
    return driving;
}

Steer Driver::Decide(float frameSeconds, float pressSeconds) {
    const LevelController& level = *LevelController::instance;
    const HoverCarControlCustom3& vehicle = level.Vehicle();
    // Comes before the forecast, which keeps a view of these sections.
    road.Update(level.InstantiatedRooms(), vehicle.m_body->Position());
    if (!steers || road.sections.empty()) return Steer::Neither;

    // A key pressed now is read after this frame's physics steps, so that frame is already decided.
    const Forecast forecast(vehicle, road.sections);
    Forecast::State start = forecast.Present(road.nearest);
    forecast.Move(start, vehicle.m_currTurn, frameSeconds);
    return Planner(forecast, road.sections, movers).Choose(start, held, pressSeconds);
}

// The old key is released before the new one is pressed, so the two are not held together.
void Driver::Hold(Steer steer) {
    if (steer == held) return;
    if (held != Steer::Neither) PlayerInput::Release(KeyOf(held));
    if (steer != Steer::Neither) PlayerInput::Press(KeyOf(steer));
    held = steer;
}

}  // namespace vantoro
