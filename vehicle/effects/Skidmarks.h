#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Material;
class Mesh;

/// Draws tyre marks or a speed trail as ribbons in one mesh. The sections live in a fixed ring, so new
/// marks replace the oldest. Positions are in world space: keep its object at the origin.
class Skidmarks : public Component {
public:
    static constexpr int kNoMark = -1;

    /// Continues the strip that ends at `lastIndex`, or starts one from kNoMark. Returns what to pass next
    /// time: the new section, `lastIndex` when that is too close, or kNoMark for a negative intensity.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    /// Makes every mark vanish.
    void MakeAllMarksConvergeIntoPoint();
    void MakeAllMarksTransparent();

    std::shared_ptr<Material> skidmarksMaterial;
    int MAX_MARKS = 2048;
    float MARK_WIDTH = 0.35f;
    float GROUND_OFFSET = 0.02f;
    float MIN_DISTANCE = 0.25f;
    /// The texture runs on along the strip instead of repeating on each section.
    bool SetUVsWithDistanceValue = false;
    float distancePerUV01 = 1;
};

}  // namespace vantoro
