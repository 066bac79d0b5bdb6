/*
 * Finds the two keys around a time and blends their colours.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace vantoro {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().color;
    if (after == keys.end()) return keys.back().color;
    // Where keys share a time, the last of them counts from that time on.
    return Lerp(after[-1].color, after->color, InverseLerp(after[-1].time, after->time, time));
}

}  // namespace vantoro
