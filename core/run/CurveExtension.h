#pragma once

#include "engine/math/Curve.h"

namespace vantoro::CurveExtension {

/// Makes the curve run straight from key to key.
void UpdateAllLinearTangents(Curve& curve);
void UpdateTangentsFromMode(Curve& curve, int index);
float CalculateLinearTangent(const Curve& curve, int index, int toIndex);
/// Samples a curve that rises over times 0 to 1, with time and value swapped.
void FillNormalizedInverseCurve(Curve& inverseCurve, const Curve& sourceCurve, int numberOfSteps);

}  // namespace vantoro::CurveExtension
