/*
 * Predicts where the vehicle will be after short steps of time, from tables sampled once from its
 * own settings. Present reads the real body into a State, and Advance turns a key into steering
 * and hands it to Move. Move applies gravity and damping, then Drive or Fly, and last finds the
 * section and settles the height. Each step relies on the section and grounded flag left by the
 * one before.
 */
#include "tests/drive/driver/Forecast.h"

#include <algorithm>

#include "engine/assets/Data.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

constexpr float kRideHeight = 0.7f;
constexpr float kHoverReach = 0.8f;  // Above the ride height.
constexpr float kTooLow = -5;        // From here there is no getting back on top.

struct KeyRates {
    float rise, fall;
};
// The file is read on the first call only; later calls share the result.
const KeyRates& SteeringKeys() {
    static const KeyRates rates = [] {
        const Data axis = Data::Load("input.json")["axes"]["Horizontal"];
        return KeyRates{axis["rise"].As<float>(), axis["fall"].As<float>()};
    }();
    return rates;
}

/// The slope of the speed curve where it has reached `share`.
float SlopeAt(const Curve& curve, float share) {
    // Takes the curve as straight lines between keys whose values rise. From 0.8 at time 0.5 to 1
    // at time 1, a share of 0.9 gives 0.4. At or past the last value the slope is 0, so there is
    // no more thrust.
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        const CurveKey &from = curve.keys[i - 1], &to = curve.keys[i];
        if (share < to.value) return (to.value - from.value) / (to.time - from.time);
    }
    return 0;
}

}  // namespace

// The vehicle and the sections are not copied, so both must outlive the forecast.
Forecast::Forecast(const HoverCarControlCustom3& vehicle, std::span<const CrossSection> sections)
    : vehicle(vehicle),
      sections(sections),
      gravity(Physics::Gravity()),
      damping(vehicle.m_body->linearDamping),
      spinDamping(vehicle.m_body->angularDamping) {
    for (std::size_t speed = 0; speed < turnRates.size(); ++speed) {
        turnRates[speed] =
            speed / vehicle.VelocityTurnRadiusCurve.Evaluate(speed) * (1 - spinDamping * Time::kPhysicsStep);
        // Turns the slope of a normalized curve into acceleration: slope 2, top speed 100 and 5
        // seconds to reach it give 40.
        thrusts[speed] = SlopeAt(vehicle.VelocityTimeNormalizedCurve, speed / vehicle.MaxVelocity) *
                         vehicle.MaxVelocity / vehicle.TimeToReachMaxVelocity;
    }
}

float Forecast::At(const OverSpeed& values, float speed) {
    // Rounds down, ignores the direction and stops at the last entry: 72.9 reads 72, -3.5 reads 3
    // and 200 reads 159.
    return values[std::min(static_cast<std::size_t>(std::abs(speed)), values.size() - 1)];
}

Forecast::State Forecast::Present(int section) const {
    const RigidBody& body = *vehicle.m_body;
    State state{.position = body.Position() - body.Rotation() * kUp * kRideHeight,
                .velocity = body.Velocity(),
                .heading = body.Rotation() * kForward,
                .axis = vehicle.prevTurnAxis,
                .yawRate = Dot(body.AngularVelocity(), body.Rotation() * kUp),
                .section = section,
                .grounded = vehicle.groundedNum > 0};
    Locate(state);
    return state;
}

void Forecast::Advance(State& state, Steer steer, float seconds) const {
    const float turn = MoveAxis(state.axis, steer, seconds);
    // The dead zone silences the turn but leaves the axis as it is, so a key held on still builds
    // up from there.
    Move(state, std::abs(turn) > vehicle.m_deadZone ? turn : 0, seconds);
}

/// Returns the steering over that time. It runs a little ahead of the mean, since it moves a frame at a time.
float Forecast::MoveAxis(float& axis, Steer steer, float seconds) const {
    const float target = static_cast<float>(steer);
    // Reversing starts from zero. With the axis at 0.8, Left and a rise of 4, 0.05 seconds move it
    // to -0.2, and -0.13 is returned.
    const float from = target * axis < 0 ? 0 : axis;
    axis = MoveTowards(from, target, (target == 0 ? SteeringKeys().fall : SteeringKeys().rise) * seconds);
    return Lerp(from, axis, 0.65f);
}

void Forecast::Move(State& state, float turn, float seconds) const {
    const Vec3 before = state.velocity;
    state.velocity = (state.velocity + gravity * seconds) * (1 - damping * seconds);
    if (state.grounded)
        Drive(state, turn, seconds);
    else
        Fly(state, turn, seconds);
    // Uses the mean of the old and new velocity. Locate must follow, since MeetGround needs the
    // new section and height.
    state.position += (before + state.velocity) * (seconds / 2);
    Locate(state);
    MeetGround(state);
}

void Forecast::Drive(State& state, float turn, float seconds) const {
    const Vec3 up = sections[state.section].up;
    const Vec3 right = Cross(up, state.heading).Normalized(), forward = Cross(right, up);
    const float speed = Dot(state.velocity, forward);
    state.yawRate = turn * At(turnRates, speed);
    const float angle = state.yawRate * seconds;

    // The grip acts all through the turn, so it is taken halfway.
    const Vec3 halfwayRight = right * (1 - angle * angle / 8) - forward * (angle / 2);
    const float grip = vehicle.SidewaysSlipReductionCoef * seconds;
    // Dividing by 1 + grip / 2 approximates a continuous decay: a grip of 0.5 removes 0.4 of the
    // sideways speed, not 0.5.
    state.velocity -= halfwayRight * (Dot(state.velocity, halfwayRight) * grip / (1 + grip / 2));
    state.heading = forward * (1 - angle * angle / 2) + right * angle;

    const float spare = vehicle.MaxVelocity - Dot(state.velocity, state.heading);
    // Thrust fills at most the speed still missing, and above the top speed it is zero and does
    // not brake.
    state.velocity += state.heading * Clamp(spare, 0.f, At(thrusts, speed) * seconds);
    state.velocity -= up * (vehicle.MaxVelocityDownForce * Clamp01(speed / vehicle.MaxVelocity) * seconds);
}

void Forecast::Fly(State& state, float turn, float seconds) const {
    // The torque setting counts per physics step; dividing by the step makes it a rate per second.
    // In the air, steering turns the heading but not the velocity.
    const float push = turn * vehicle.RotationTorqueWhileAirborn / Time::kPhysicsStep;
    state.yawRate += (push - state.yawRate * spinDamping) * seconds;
    state.heading += Cross(sections[state.section].up, state.heading) * (state.yawRate * seconds);
}

// Searches forward only, so the starting section must not lie ahead of the vehicle. One call may
// pass several sections.
void Forecast::Locate(State& state) const {
    const auto passed = [&](const CrossSection& section) {
        return Dot(state.position - section.center, section.forward) > CrossSection::kSpacing / 2;
    };
    while (state.section + 1 < std::ssize(sections) && passed(sections[state.section])) ++state.section;
    const CrossSection& here = sections[state.section];
    state.across = Dot(state.position - here.center, here.right);
    state.height = Dot(state.position - here.center, here.up);
}

void Forecast::MeetGround(State& state) const {
    const CrossSection& here = sections[state.section];
    // A flying vehicle at height -6 stays in the air, while one already grounded there is lifted
    // back to the surface.
    const bool wasGrounded = state.grounded;
    // Beside the road counts as on it: the plan pays for that, and can still find its way back.
    state.grounded =
        !here.ground.Empty() && state.height < kHoverReach && (wasGrounded || state.height > kTooLow);
    if (!state.grounded || state.height > 0) return;

    state.position -= here.up * std::exchange(state.height, 0);
    // Only the downward part is removed, so a vehicle already rising keeps its speed.
    state.velocity -= here.up * std::min(Dot(state.velocity, here.up), 0.f);
}

}  // namespace vantoro
