#pragma once

#include <array>

#include "tests/drive/driver/CrossSection.h"

namespace vantoro {

class HoverCarControlCustom3;

enum class Steer { Left = -1, Neither, Right };

/// The driver's feel for the vehicle: a point that slides over the road's cross sections, and flies where
/// there is none. It is only near the truth, which is enough when the plan is made anew ten times a second.
class Forecast {
public:
    struct State {
        Vec3 position, velocity, heading;  ///< The position is that of the road under a resting vehicle.
        float axis = 0;                    ///< Where the keys have moved the steering.
        float yawRate = 0;
        int section = 0;
        float across = 0, height = 0;  ///< From that section's centre.
        bool grounded = true;
    };

    Forecast(const HoverCarControlCustom3& vehicle, std::span<const CrossSection> sections);

    /// The vehicle as it is now, near that section.
    State Present(int section) const;
    void Advance(State& state, Steer steer, float seconds) const;
    /// The same with the steering held where it is.
    void Move(State& state, float turn, float seconds) const;

private:
    /// Values at each whole speed.
    using OverSpeed = std::array<float, 160>;
    static float At(const OverSpeed& values, float speed);

    float MoveAxis(float& axis, Steer steer, float seconds) const;
    void Drive(State& state, float turn, float seconds) const;
    void Fly(State& state, float turn, float seconds) const;
    void Locate(State& state) const;
    void MeetGround(State& state) const;

    const HoverCarControlCustom3& vehicle;
    std::span<const CrossSection> sections;
    Vec3 gravity;
    float damping, spinDamping;
    OverSpeed turnRates, thrusts;
};

}  // namespace vantoro
