/*
 * Reads icons as paths from a JSON asset and paints them as coverage masks of a wanted size. Load
 * reads the whole asset on its first call and keeps it, with arcs already turned into short
 * straight segments. Rasterize then takes the distance from a pixel to the nearest ink and turns
 * it into coverage, which gives smooth edges.
 */
#include "engine/ui/draw/VectorIcon.h"

#include <algorithm>
#include <map>

#include "engine/assets/Data.h"
#include "engine/base/Errors.h"
#include "engine/ui/draw/Mask.h"

namespace vantoro {
namespace {

constexpr char kIconsAsset[] = "ui/icons.json";

// Takes centre x, centre y, radius and two angles in degrees. From 0 to 90 makes nine segments and
// ten points, both ends included.
void AppendArc(const std::vector<float>& arc, std::vector<Vec2>& points) {
    constexpr float kDegreesPerSegment = 10;
    const float from = arc[3], to = arc[4];
    const float segments = std::max(std::ceil(std::abs(to - from) / kDegreesPerSegment), 1.f);
    for (float i = 0; i <= segments; ++i) {
        const float angle = Lerp(from, to, i / segments) * kDegToRad;
        points.push_back({arc[0] + arc[2] * std::cos(angle), arc[1] + arc[2] * std::sin(angle)});
    }
}

VectorIcon::Path ReadPath(const Data& data) {
    const bool filled = data.Has("fill");
    VectorIcon::Path path{.width = data.Or("width", filled ? 0.f : 2.f), .filled = filled};
    for (const Data& step : data[filled ? "fill" : "line"].Items()) {
        const auto numbers = step.As<std::vector<float>>();
        if (numbers.size() == 5)
            AppendArc(numbers, path.points);
        else
            path.points.push_back(step.As<Vec2>());
    }
    if (path.points.empty()) data.Fail("a path needs a point");
    // Repeats the first point, so that DistanceTo meets the closing edge too.
    if (filled) path.points.push_back(path.points.front());
    return path;
}

auto ReadIcons() {
    std::map<std::string, std::shared_ptr<VectorIcon>, std::less<>> icons;
    for (const auto& [name, paths] : Data::Load(kIconsAsset).Members()) {
        icons[name] = std::make_shared<VectorIcon>();
        for (const Data& path : paths.Items()) icons[name]->paths.push_back(ReadPath(path));
    }
    return icons;
}

/// Negative inside the ink.
float DistanceTo(const VectorIcon::Path& path, Vec2 point) {
    float least = (path.points[0] - point).SqrLength();
    bool inside = false;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const Vec2 start = path.points[i - 1] - point, end = path.points[i] - point, along = end - start;
        // The 1e-9 keeps two equal points from dividing by zero.
        const float share = Clamp01(-Dot(start, along) / std::max(along.SqrLength(), 1e-9f));
        least = std::min(least, (start + along * share).SqrLength());
        // An edge that crosses the ray to the right of the point flips the answer, so an odd count
        // means inside. Ends (2, -1) and (4, 1) cross it at 2 + 2 * 1 / 2 = 3, which counts.
        if ((start.y > 0) != (end.y > 0) && start.x - along.x * start.y / along.y > 0) inside = !inside;
    }
    return std::sqrt(least) * (path.filled && inside ? -1.f : 1.f) - path.width / 2;
}

}  // namespace

std::shared_ptr<const VectorIcon> VectorIcon::Load(std::string_view name) {
    // The map lives until the program ends, so an icon keeps the address that its masks are cached
    // under.
    static const auto icons = ReadIcons();
    const auto found = icons.find(name);
    if (found == icons.end())
        throw FatalError(std::string(kIconsAsset) + " has no icon " + std::string(name));
    return found->second;
}

Mask VectorIcon::Rasterize(int pixels) const {
    const float scale = static_cast<float>(pixels) / kSide;
    Mask mask(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels;) {
            const Vec2 point = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} / scale;
            float distance = kSide * scale;
            for (const Path& path : paths) distance = std::min(distance, DistanceTo(path, point) * scale);
            // Far from every edge, that many pixels are all alike.
            const int run = Clamp(static_cast<int>(std::abs(distance)), 1, pixels - x);
            // Distance 0 is an edge through the pixel's middle and gives 127, while 0.5 or more
            // gives 0. Distance changes by at most one per pixel, so in a run that starts at 10.3
            // the tenth pixel still has 1.3 and is as clear as the first.
            std::fill_n(&mask.At(x, y), run, static_cast<std::uint8_t>(255 * Clamp01(0.5f - distance)));
            x += run;
        }
    return mask;
}

}  // namespace vantoro
