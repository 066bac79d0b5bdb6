/*
 * Turns the player's input into m_currTurn and m_currThrust once a frame. The inputs are tried in
 * order, the gamepad and the last axis only while the turn is still zero. The raw turn is kept in
 * prevTurnAxis, before dead zone and inversion, so that the ramps carry on from it in the next
 * frame.
 */
#include <algorithm>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/input/Input.h"
#include "screens/ScreenCtrl.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/hover/ScreenHalves.h"

namespace vantoro {

void HoverCarControlCustom3::ReadSteering(float deltaTime) {
    const GCtrl& game = *GCtrl::instance;
    float turn = Input::Axis("Horizontal");
    // A phone's tilt or touch overrides the axis, which stays in force when neither gives a turn.
    if (!game.ispc) turn = PhoneTurn(deltaTime).value_or(turn);
    if (turn == 0) turn = GamepadTurn(deltaTime);
    if (turn == 0) turn = Input::Axis("HorizontalXXX");
    prevTurnAxis = turn;

    const bool playing = ScreenCtrl::instance->CurrentScreen() == ScreenType::PlayScreen;
    m_currThrust = playing && autoaccelerate ? 1 : 0;
    m_currTurn = playing && std::abs(turn) > m_deadZone ? (game.global->controlsInverse ? -turn : turn) : 0;
}

std::optional<float> HoverCarControlCustom3::PhoneTurn(float deltaTime) const {
    constexpr float kLevel = 0.02f;  // In units of gravity.
    const Global* record = GCtrl::instance->global.get();
    if (!record) return std::nullopt;

    // Taking the level off first lets the turn grow from zero: a tilt of 0.27 gives 0.5, and 0.52
    // or more gives 1.
    if (const float tilt = Input::Acceleration().x;
        record->controlsInput == ControlsInput::Tilt && std::abs(tilt) > kLevel)
        return Sign(tilt) * Clamp01((std::abs(tilt) - kLevel) * 2);
    if (const float half = HeldHalf(); record->controlsInput == ControlsInput::Touch && half != 0)
        return RampOnSide(prevTurnAxis, half, ScreenControlsSensitivity * deltaTime, 1);
    return std::nullopt;
}

float HoverCarControlCustom3::GamepadTurn(float deltaTime) const {
    const GCtrl& game = *GCtrl::instance;
    const float button = game.GamePadLeftTurn ? -1 : game.GamePadRightTurn ? 1 : 0;
    // Buttons ramp through the middle from the present turn, whereas the stick restarts there on a
    // change of side.
    if (button != 0) return Clamp(prevTurnAxis + button * ScreenControlsSensitivity * deltaTime, -1.f, 1.f);

    const float stick = game.GamePadTurnStick;
    // The stick's deflection is the limit: held halfway it settles at 0.5, and centred it gives 0.
    return RampOnSide(prevTurnAxis, Sign(stick), GamepadTurnStickControlsSensitivity * deltaTime,
                      std::abs(stick));
}

}  // namespace vantoro
