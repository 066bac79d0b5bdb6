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
/// marks replace the oldest. Positions are in world space.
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

    void OnCreate() override;
    void OnOriginShift(Vec3 offset) override;

private:
    struct MarkSection {
        Vec3 Pos, Normal;
        Vec4 Tangent;
        Vec3 Posl, Posr;
        std::uint8_t Intensity = 0;
        int LastIndex = 0;
        float uvPos = 0;
    };

    void JoinSections(MarkSection& last, MarkSection& current) const;
    void WriteQuad(int slot, const MarkSection& last, const MarkSection& current);

    std::vector<MarkSection> skidmarks;
    int markIndex = 0;
    std::shared_ptr<Mesh> marksMesh;  // Slot i owns four vertices from 4i, and six indices from 6i.
};

}  // namespace vantoro
