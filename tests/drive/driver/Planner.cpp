#include "tests/drive/driver/Planner.h"

#include <algorithm>

namespace vantoro {
namespace {

constexpr int kPressesOnRoad = 14, kMostPresses = 45;  // A flight is followed to its end.
constexpr int kFinePresses = 6, kStridesInPress = 2;

// Costs are for one stride.
constexpr float kCrash = 400, kChangeOfKey = 0.05f, kHarmless = 0.6f;
constexpr float kHopeless = 2.5f * kCrash;  // Behind the best way by this much, a way is dropped.
constexpr float kLaterMattersLess =
    0.93f;  // For each press: what is far off is less sure, and can be mended.

/// Of having this much room beside the hull.
float CostOfRoom(float room) {
    constexpr float kComfortable = 3;
    const float lack = std::max(kComfortable - room, 0.f);
    const float closeness = std::max(1 - room, 0.f);
    return room < 0 ? kCrash - room * 40 : lack * lack * lack + closeness * closeness * kCrash / 2;
}

}  // namespace

Steer Planner::Choose(const Forecast::State& start, Steer held, float pressSeconds) {
    // On a clear straight there is nothing to search for.
    constexpr Steer kCoast[] = {Steer::Neither}, kAll[] = {Steer::Neither, Steer::Left, Steer::Right};
    if (Search(start, held, kCoast, pressSeconds).cost < kHarmless) return Steer::Neither;
    return Search(start, held, kAll, pressSeconds).first;
}

const Planner::Way& Planner::Search(const Forecast::State& start, Steer held, std::span<const Steer> choices,
                                    float pressSeconds) {
    movers.Reset(start.position);
    ways = {{start, 0, held, held}};
    weight = 1;
    for (int press = 0, onRoad = 0; onRoad < kPressesOnRoad && press < kMostPresses; ++press) {
        Branch(choices, press == 0);
        for (int stride = 0; stride < kStridesInPress; ++stride) Advance(pressSeconds / kStridesInPress);
        Prune(press < kFinePresses ? 0.06f : 0.14f);
        const auto agrees = [&](const Way& way) { return way.first == ways[0].first; };
        if (choices.size() > 1 ? std::ranges::all_of(ways, agrees) : ways[0].cost > kHarmless) break;
        if (Best().state.section + 1 == std::ssize(sections)) break;
        if (!Best().state.grounded) continue;
        ++onRoad;
        weight *= kLaterMattersLess;
    }
    return Best();
}

void Planner::Branch(std::span<const Steer> choices, bool isFirstPress) {
    std::swap(ways, kept);
    ways.clear();
    for (const Way& way : kept)
        for (const Steer steer : choices) {
            const float cost = way.cost + (steer == way.last ? 0 : kChangeOfKey * weight);
            ways.push_back({way.state, cost, isFirstPress ? steer : way.first, steer});
        }
}

void Planner::Advance(float seconds) {
    const Forecast::State& best = Best().state;
    movers.Advance(seconds, best.position + best.velocity * (seconds / 2));
    for (Way& way : ways) {
        forecast.Advance(way.state, way.last, seconds);
        way.cost += Danger(way.state) * weight;
    }
}

float Planner::Danger(const Forecast::State& state) {
    constexpr float kHalfWidth = 0.85f, kHalfLength = 1.5f, kOverObstacles = 8, kMovesInStride = 0.7f;
    const CrossSection& here = sections[state.section];
    const float askew = Dot(state.heading, here.right);
    const float halfWidth = kHalfWidth + kHalfLength * std::abs(askew);
    const float toEdge = -here.ground.Outside(state.across);
    const float toObstacle = std::min(here.obstacles.Outside(state.across),
                                      movers.At(here).Outside(state.across) - kMovesInStride);

    float danger = askew * askew + (Dot(state.heading, here.forward) < 0.3f && state.grounded ? kCrash : 0);
    if (state.height < kOverObstacles && !here.ground.Empty())
        danger += CostOfRoom(std::min(toEdge, toObstacle) - halfWidth);
    // The middle of the road leaves the most choices, and is where a twisting road is calmest.
    return danger + 0.01f * std::min(state.across * state.across, 100.f);
}

/// Directions within `driftStep`, in radians, count as the same.
void Planner::Prune(float driftStep) {
    constexpr int kLanes = 64, kDrifts = 19;
    constexpr float kLaneWidth = 1;
    std::array<short, kLanes * kDrifts> places{};  // One more than the index in `kept`.
    const float limit = Best().cost + kHopeless * weight;
    kept.clear();
    for (const Way& way : ways) {
        if (way.cost > limit) continue;
        // Steering that is still wound on will turn the vehicle further.
        const float drift = Dot(way.state.heading, sections[way.state.section].right) + way.state.axis * 0.1f;
        const int lane = Clamp(static_cast<int>(way.state.across / kLaneWidth + kLanes / 2.f), 0, kLanes - 1);
        short& place = places[lane * kDrifts +
                              Clamp(static_cast<int>(drift / driftStep + kDrifts / 2.f), 0, kDrifts - 1)];
        if (place == 0) {
            kept.push_back(way);
            place = static_cast<short>(kept.size());
        } else if (way.cost < kept[place - 1].cost) {
            kept[place - 1] = way;
        }
    }
    std::swap(ways, kept);
}

const Planner::Way& Planner::Best() const { return *std::ranges::min_element(ways, {}, &Way::cost); }

}  // namespace vantoro
