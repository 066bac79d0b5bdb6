/*
 * Builds curves through points and reads them at a time. Linear sets the tangents to the slopes,
 * Smooth replaces the inner ones, and Evaluate blends between the two keys around the time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace vantoro {

Curve Curve::Linear(std::span<const Vec2> points) {
    Curve curve;
    for (const Vec2& point : points) curve.keys.push_back({point.x, point.y});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 run = points[i] - points[i - 1];
        curve.keys[i - 1].outTangent = curve.keys[i].inTangent = run.y / run.x;
    }
    return curve;
}

Curve Curve::Smooth(std::span<const Vec2> points) {
    Curve curve = Linear(points);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // The harmonic mean of the two slopes keeps each span between its end values.
        CurveKey& key = curve.keys[i];
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 1.5; at a peak, a dip or a flat stretch the product is not positive,
        // and the curve levels out.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also takes the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const auto after = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    // Here from.time <= time < to.time, so the span is above zero even where keys share a time.
    const CurveKey &from = after[-1], &to = *after;
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time, t = (time - from.time) / span;
    const float rise = to.value - from.value, leaving = from.outTangent * span,
                arriving = to.inTangent * span;
    // On a straight line leaving and arriving both equal rise, the higher terms vanish, and t *
    // rise remains.
    return from.value +
           t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace vantoro
