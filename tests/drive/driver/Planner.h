#pragma once

#include "tests/drive/driver/Forecast.h"
#include "tests/drive/driver/MovingObstacles.h"

namespace vantoro {

/// Searches the next second or two of key presses for the way that keeps farthest from harm. After each press
/// it keeps only the best way to each place and direction across the road, so the search stays small and
/// still tries every gap.
class Planner {
public:
    Planner(const Forecast& forecast, std::span<const CrossSection> sections, MovingObstacles& movers)
        : forecast(forecast), sections(sections), movers(movers) {}

    /// The first press of the best way. Each lasts `pressSeconds`.
    Steer Choose(const Forecast::State& start, Steer held, float pressSeconds);

private:
    struct Way {
        Forecast::State state;
        float cost = 0;
        Steer first, last;
    };

    const Way& Search(const Forecast::State& start, Steer held, std::span<const Steer> choices,
                      float pressSeconds);
    void Branch(std::span<const Steer> choices, bool isFirstPress);
    void Advance(float seconds);
    float Danger(const Forecast::State& state);
    void Prune(float driftStep);
    const Way& Best() const;

    const Forecast& forecast;
    std::span<const CrossSection> sections;
    MovingObstacles& movers;
    std::vector<Way> ways, kept;
    float weight = 1;  // Of costs at the time reached.
};

}  // namespace vantoro
