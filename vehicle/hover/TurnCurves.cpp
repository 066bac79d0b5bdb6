#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

/// A curve through `convert(speed, value)` at evenly spaced speeds of `source`. Where that is not finite, as
/// a ratio at a standstill, there is no key.
Curve Converted(const Curve& source, int steps, float (*convert)(float speed, float value)) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps && !source.keys.empty(); ++i) {
        const float speed = source.keys.back().time / steps * i;
        const float value = convert(speed, source.Evaluate(speed));
        if (std::isfinite(value)) points.push_back({speed, value});
    }
    return Curve::Smooth(points);
}

/// A radius into degrees a second, or those into a radius.
float SpeedOver(float speed, float value) { return speed / value * kRadToDeg; }
/// A ratio of radius to speed into degrees a second, or those into the ratio.
float Reciprocal(float, float value) { return kRadToDeg / value; }
float RatioOfRadius(float speed, float radius) { return radius / speed; }
float RadiusOfRatio(float speed, float ratio) { return speed * ratio; }

}  // namespace

void HoverCarControlCustom3::CalcFromVelocityTurnRadiusCurve(int amountOfSteps) {
    VelocityTurnSpeedCurve = Converted(VelocityTurnRadiusCurve, amountOfSteps, SpeedOver);
    VelocityTurnRadiusRatioCurve = Converted(VelocityTurnRadiusCurve, amountOfSteps, RatioOfRadius);
}

void HoverCarControlCustom3::CalcFromVelocityTurnRadiusRatioCurve(int amountOfSteps) {
    VelocityTurnRadiusCurve = Converted(VelocityTurnRadiusRatioCurve, amountOfSteps, RadiusOfRatio);
    VelocityTurnSpeedCurve = Converted(VelocityTurnRadiusRatioCurve, amountOfSteps, Reciprocal);
}

void HoverCarControlCustom3::CalcFromVelocityTurnSpeedCurve(int amountOfSteps) {
    VelocityTurnRadiusCurve = Converted(VelocityTurnSpeedCurve, amountOfSteps, SpeedOver);
    VelocityTurnRadiusRatioCurve = Converted(VelocityTurnSpeedCurve, amountOfSteps, Reciprocal);
}

}  // namespace vantoro
