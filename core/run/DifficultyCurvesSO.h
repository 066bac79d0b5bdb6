#pragma once

#include "engine/math/Curve.h"

namespace vantoro {

class Data;

/// What the difficulty, 0 to 1, decides. Radii and distances are world units, the angle degrees.
struct DifficultyCurvesSO {
    Curve DifficultyAvoidRadiusNearCurve, DifficultyAvoidRadiusFarCurve;
    Curve DifficultyAvoidTransformPowerCurve, DifficultyAvoidScalePowerCurve, DifficultyAvoidRotatePowerCurve;
    Curve DifficultyAvoidTransformNoiseRGAndBaAPowerCurve;
    Curve DifficultyMaxVelocityCurve;
    Curve DifficultyFirstEdgeInnerGlowCurve, DifficultyMidEdgeInnerGlowCurve,
        DifficultyLastEdgeInnerGlowCurve;
    Curve DifficultyAvoidMaxDistanceChangeCurve, DifficultyAvoidAngleMaxCurve;

    static DifficultyCurvesSO From(const Data& data);
};

}  // namespace vantoro
