/*
 * Reads, reverses and joins roads kept as lists of frames. The single-frame Append gives each
 * frame the summed straight-line distance from the start, and At needs those distances in
 * ascending order for its binary search.
 */
#include "track/rooms/shapes/Route.h"

#include <algorithm>

namespace vantoro {
namespace {

constexpr float kSamePlace = 0.01f;
constexpr float kShortestGap = 0.05f;

RoadFrame Beyond(RoadFrame end, float distance) {
    end.position += end.Forward() * (distance - end.distance);
    end.distance = distance;
    return end;
}

}  // namespace

RoadFrame RoadFrame::Turned() const {
    RoadFrame turned = *this;
    // A half turn about the frame's own up axis, since it multiplies from the right.
    turned.rotation = rotation * Quat{0, 1, 0, 0};
    return turned;
}

RoadFrame Route::At(float distance) const {
    if (frames.empty()) return Beyond({}, distance);
    const auto next = std::ranges::upper_bound(frames, distance, {}, &RoadFrame::distance);
    if (next == frames.begin()) return Beyond(frames.front(), distance);
    if (next == frames.end()) return Beyond(frames.back(), distance);

    const RoadFrame &a = next[-1], &b = *next;
    const float t = InverseLerp(a.distance, b.distance, distance);
    return {Lerp(a.position, b.position, t), Lerp(a.rotation, b.rotation, t),
            Lerp(a.halfWidth, b.halfWidth, t), distance, b.onRoad};
}

Route Route::Reversed() const {
    Route reversed;
    for (std::size_t i = frames.size(); i-- > 0;) {
        RoadFrame frame = frames[i].Turned();
        // The flag belongs to the step before a frame, so it moves to that step's other end: with
        // a gap between B and C, it is B that carries it once reversed.
        frame.onRoad = i + 1 == frames.size() || frames[i + 1].onRoad;
        reversed.Append(frame);
    }
    return reversed;
}

void Route::Append(RoadFrame frame) {
    frame.distance = frames.empty() ? 0 : Length() + Distance(frames.back().position, frame.position);
    frames.push_back(frame);
}

void Route::Append(const Route& next) {
    if (next.frames.empty()) return;
    RoadFrame first = next.frames.front();
    const Vec3 step = frames.empty() ? Vec3{} : first.position - frames.back().position;
    // Only the step ahead counts: 0.1 forward is a gap, while an overlap or a pure drop is not.
    first.onRoad = Dot(step, first.Forward()) < kShortestGap;
    if (frames.empty() || step.Length() > kSamePlace) Append(first);
    for (std::size_t i = 1; i < next.frames.size(); ++i) Append(next.frames[i]);
}

}  // namespace vantoro
