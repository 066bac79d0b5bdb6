#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/physics/RaycastHit.h"
#include "vehicle/earlier/EarlierHoverControl.h"

namespace vantoro {

/// The first controller: undamped springs straight down, and plain forces that depend on the body's mass.
class HoverCarControl : public EarlierHoverControl {
public:
    /// How a hover ray is shown while tuning: a line, with a ball at its end where it meets the ground.
    struct RayMark {
        Vec3 from, to;
        Color color;
        float ballRadius = 0;
    };

    float m_turnStrength = 10;

    void OnUpdate(float) override { ReadAxes(); }
    void OnPhysicsStep(float) override;
    std::vector<RayMark> RayMarks() const;

private:
    std::optional<RaycastHit> GroundUnder(Vec3 point) const;
};

}  // namespace vantoro
