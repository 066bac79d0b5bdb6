/*
 * Sets each key's tangents to the slopes of the straight lines to its neighbours, and tabulates
 * the inverse of a curve. The tangent pass reads only times and values, never tangents, so the
 * order in which keys are visited does not matter.
 */
#include "core/run/CurveExtension.h"

namespace vantoro::CurveExtension {

void UpdateAllLinearTangents(Curve& curve) {
    for (int index = 0; index < std::ssize(curve.keys); ++index) UpdateTangentsFromMode(curve, index);
}

void UpdateTangentsFromMode(Curve& curve, int index) {
    if (index < 0 || index >= std::ssize(curve.keys)) return;
    CurveKey& key = curve.keys[index];
    // The first key has no left neighbour and the last no right one, so their outer tangents keep
    // what they held.
    if (index >= 1) key.inTangent = CalculateLinearTangent(curve, index, index - 1);
    if (index + 1 < std::ssize(curve.keys)) key.outTangent = CalculateLinearTangent(curve, index, index + 1);
}

float CalculateLinearTangent(const Curve& curve, int index, int toIndex) {
    const CurveKey &from = curve.keys[index], &to = curve.keys[toIndex];
    return static_cast<float>((double{from.value} - to.value) / (double{from.time} - to.time));
}

void FillNormalizedInverseCurve(Curve& inverseCurve, const Curve& sourceCurve, int numberOfSteps) {
    std::vector<CurveKey> keys;
    for (int i = 0; i <= numberOfSteps; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(numberOfSteps);
        keys.push_back({sourceCurve.Evaluate(time), time});
    }
    // Filled only after all sampling is done, so the source and the inverse may be the same curve.
    inverseCurve.keys = std::move(keys);
}

}  // namespace vantoro::CurveExtension
