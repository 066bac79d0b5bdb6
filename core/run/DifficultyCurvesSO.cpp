/*
 * Builds the set of difficulty curves by looking each one up by name in a data object and
 * converting it to a Curve.
 */
#include "core/run/DifficultyCurvesSO.h"

#include "engine/assets/Data.h"

namespace vantoro {

DifficultyCurvesSO DifficultyCurvesSO::From(const Data& data) {
    const auto curve = [&](const char* name) { return data[name].As<Curve>(); };
    // Matched to the members by position alone, so this order must follow their declarations. As
    // all of them are Curve, a swapped pair would still compile.
    return {curve("DifficultyAvoidRadiusNearCurve"),
            curve("DifficultyAvoidRadiusFarCurve"),
            curve("DifficultyAvoidTransformPowerCurve"),
            curve("DifficultyAvoidScalePowerCurve"),
            curve("DifficultyAvoidRotatePowerCurve"),
            curve("DifficultyAvoidTransformNoiseRGAndBaAPowerCurve"),
            curve("DifficultyMaxVelocityCurve"),
            curve("DifficultyFirstEdgeInnerGlowCurve"),
            curve("DifficultyMidEdgeInnerGlowCurve"),
            curve("DifficultyLastEdgeInnerGlowCurve"),
            curve("DifficultyAvoidMaxDistanceChangeCurve"),
            curve("DifficultyAvoidAngleMaxCurve")};
}

}  // namespace vantoro
