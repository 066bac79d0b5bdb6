/*
 * Keeps the run's difficulty and turns it into speed limits and shader values. A run starts from
 * the saved choice through SetDifficultyAccordingToSettings, and RaiseDifficulty then moves it
 * along a time curve. The SetMaxSpeed methods read the tuning curves at the difficulties they are
 * given, and write to the vehicle and the fracture materials. The shader ids must be resolved
 * before the fracture values can be set.
 */
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/render/resources/Material.h"
#include "engine/ui/controls/Slider.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

struct FractureProperty {
    const char* name;
    Curve DifficultyCurvesSO::*curve;
};

constexpr FractureProperty kFractureProperties[] = {
    {"_AvoidRadiusNear", &DifficultyCurvesSO::DifficultyAvoidRadiusNearCurve},
    {"_AvoidRadiusFar", &DifficultyCurvesSO::DifficultyAvoidRadiusFarCurve},
    {"_AvoidFalloffPowerTransform", &DifficultyCurvesSO::DifficultyAvoidTransformPowerCurve},
    {"_AvoidFalloffPowerScale", &DifficultyCurvesSO::DifficultyAvoidScalePowerCurve},
    {"_AvoidFalloffPowerRotate", &DifficultyCurvesSO::DifficultyAvoidRotatePowerCurve},
    {"_AvoidFalloffPowerTransformNoiseRGandBA",
     &DifficultyCurvesSO::DifficultyAvoidTransformNoiseRGAndBaAPowerCurve},
    {"LastEdgeInnerGlow", &DifficultyCurvesSO::DifficultyLastEdgeInnerGlowCurve},
    {"MidEdgeInnerGlow", &DifficultyCurvesSO::DifficultyMidEdgeInnerGlowCurve},
    {"FirstEdgeInnerGlow", &DifficultyCurvesSO::DifficultyFirstEdgeInnerGlowCurve},
    {"_AvoidMaxDistanceChange", &DifficultyCurvesSO::DifficultyAvoidMaxDistanceChangeCurve},
    {"_AvoidPointAngleMax", &DifficultyCurvesSO::DifficultyAvoidAngleMaxCurve},
};

float StartDifficulty(GameMode mode, InitialDifficulty chosen) {
    const bool track = mode == GameMode::Track;
    switch (chosen) {
        case InitialDifficulty::Normal: return 0;
        case InitialDifficulty::Hard: return track ? 0.62f : 0.5f;
        case InitialDifficulty::Extreme: return track ? 0.93f : 0.75f;
    }
    throw NotImplementedError("initialDifficulty: " + NameOf(chosen));
}

}  // namespace

InitialDifficulty GCtrl::initialDifficulty() const { return global->infiniteInitialDifficulty; }

// The running difficulty stays as it is until SetDifficultyAccordingToSettings runs again, as it
// does in RestartGame.
void GCtrl::SetInitialDifficulty(InitialDifficulty value) {
    global->infiniteInitialDifficulty = value;
    Global::Save(global);
}

// The ids go in table order, because the fracture loop pairs id i with row i. Clearing first keeps
// a second call from doubling the list.
void GCtrl::ResolveShaderProperties() {
    fracturePropertyIds.clear();
    for (const FractureProperty& property : kFractureProperties)
        fracturePropertyIds.push_back(PropertyId(property.name));
    SpeedTrailShaderColorVarId = PropertyId("_TrailColor");
}

void GCtrl::SetDifficultyAccordingToSettings(GameMode mode) {
    // In any other mode the difficulty keeps its value, and only the slider is brought in line
    // with it.
    if (mode == GameMode::Infinity || mode == GameMode::Track)
        difficulty = StartDifficulty(mode, initialDifficulty());
    DifficultySlider->SetValueSilently(difficulty);
}

// Finds the point on the time curve where the current difficulty lies and steps on from there, so
// a start at 0.5 or a moved slider needs no clock of its own. With SecondsToReachMaxDifficulty at
// 200, a deltaTime of 0.02 adds 0.0001 to the curve time.
void GCtrl::RaiseDifficulty(float deltaTime) {
    const float time = TimeDifficultyCurveInverse.Evaluate(Clamp01(difficulty));
    difficulty = TimeDifficultyCurve.Evaluate(time + deltaTime / SecondsToReachMaxDifficulty);
}

float GCtrl::SpeedLimitDifficulty() const { return gameMode == GameMode::Track ? 0.5f : difficulty; }

void GCtrl::SetMaxSpeedOnDifficulty(float difficultyForVelocity) {
    difficulty = Clamp01(difficulty);
    const Curve& speedLimit = difficultyCurvesSO.DifficultyMaxVelocityCurve;
    hoverCarControlCustom3->MaxVelocity = speedLimit.Evaluate(Clamp01(difficultyForVelocity));
    hoverCarControlCustom3->MaxPossibleVelocity = speedLimit.Evaluate(1);
}

void GCtrl::SetMaxSpeedAndFractureParametersOnDifficulty(float difficultyForVelocity,
                                                         float difficultyForFracture) {
    SetMaxSpeedOnDifficulty(difficultyForVelocity);

    // Until ResolveShaderProperties has run, the id list is empty and no material is touched.
    for (std::size_t i = 0; i < fracturePropertyIds.size(); ++i) {
        const float value =
            (difficultyCurvesSO.*kFractureProperties[i].curve).Evaluate(Clamp01(difficultyForFracture));
        for (Material* material :
             {AvoidPointFractureMaterial.get(), AvoidPointFractureReflectiveMaterial.get(),
              AvoidPointFractureGlowingMaterial.get()})
            material->SetFloat(fracturePropertyIds[i], value);
    }
    DifficultySlider->SetValueSilently(difficulty);
}

}  // namespace vantoro
