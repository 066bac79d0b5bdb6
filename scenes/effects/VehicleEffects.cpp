/*
 * Gives a vehicle its smoke, sparks, wreck effects and sounds, and separately makes the two
 * ribbons that the game controller holds. Both entry points read the same tuning file, whose marks
 * and trail sections each hold fields for the vehicle's controller beside fields for the ribbon.
 * The particle effects are added while the vehicle is built, except that the smoke is only a
 * template, with four places near the wheels to go with it. The controller needs its wheels and
 * vehicleRendererTransform before AddVehicleEffects runs.
 */
#include "scenes/effects/VehicleEffects.h"

#include "core/GCtrl.h"
#include "core/Layers.h"
#include "engine/render/resources/Material.h"
#include "presentation/music/GameSounds.h"
#include "presentation/utility/shaders/SetShaderVariableScript.h"
#include "scenes/Tuning.h"
#include "scenes/effects/ParticleEffects.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/effects/Skidmarks.h"
#include "vehicle/effects/SparksScript.h"

namespace vantoro {
namespace {

using Controller = HoverCarControlCustom3;

constexpr char kTuning[] = "effects/vehicle.json";

ParticleEmitter& AddEffect(Controller& controller, const std::string& name) {
    return AddParticleEffect(controller.GetObject().AddChild(name), name);
}

void AddSmoke(Controller& controller, const Data& tuning) {
    controller.TireSmokePSTemplate = Template("Tyre smoke", [](SceneObject& smoke) {
        smoke.layer = Layers::kSmoke;
        AddParticleEffect(smoke, "smoke");
    });
    // The place is a child of the vehicle and not of the wheel, so it does not turn with the
    // wheel. Its position is the wheel's local one plus an offset: a wheel at (1, 0, 2) with an
    // offset of (0, -0.3, 0) gives (1, -0.3, 2). Adding them like this takes the wheel's position
    // to be in the vehicle's own space.
    const auto under = [&](Controller::Corner corner) -> SceneObject& {
        SceneObject& place = controller.GetObject().AddChild("Smoke place");
        place.transform.SetLocalPosition(controller.Wheels[corner]->transform.LocalPosition() +
                                         tuning["fromWheel"].As<Vec3>());
        return place;
    };
    controller.RightForwardTireSmokeParent = under(Controller::kFrontRight);
    controller.LeftForwardTireSmokeParent = under(Controller::kFrontLeft);
    controller.LeftFBackwardTireSmokeParent = under(Controller::kRearLeft);
    controller.RightBackwardTireSmokeParent = under(Controller::kRearRight);
    VANTORO_TUNE(tuning, controller, TireSmokeForRearWheels, TireSmokeForFrontWheels, TireSmokeForceThreshold,
                 SmokeScaleMultiplier);
}

// Takes the whole tuning because it needs two of its sections. MakeRibbon reads other fields from
// the same two, so a section serves both the vehicle and its ribbon.
void TuneMarks(Controller& controller, const Data& tuning) {
    VANTORO_TUNE(tuning["marks"], controller, TireSkidsForceThresholds, SkidMarkForwardForecastTime);
    VANTORO_TUNE(tuning["trail"], controller, SpeedTrailYCenterWheelOffsetMultiplier,
                 SpeedTrailSkidMarkForwardForecastTime, SpeedTrailSlipReductionForceMaxTreshold,
                 SpeedTrailForwardVelocityMinThreshold, SpeedTrailCameraZoomConnectionCurve);
}

void AddSparks(Controller& controller, const Data& tuning) {
    auto& sparks = controller.GetObject().Add<SparksScript>();
    sparks.ps = AddEffect(controller, "sparks");
    VANTORO_TUNE(tuning, sparks, particleBurstBasedOnCollisionImpulse, speedScratchSparksAppear,
                 minDelayBetweenSparks);
}

void AddSounds(Controller& controller, const Data& tuning) {
    SceneObject& vehicle = controller.GetObject();
    controller.ExplosionAudioSource = GameSounds::AddSource(vehicle, "explosion");
    controller.TireScreechAudioSource = GameSounds::AddSource(vehicle, "screech", true);
    controller.EngineAudioSource = GameSounds::AddSource(vehicle, "", true);
    controller.EngineAudioSource2 = GameSounds::AddSource(vehicle, "", true);
    controller.TireScreechAudioPitchRange = tuning["screechPitchRange"].As<Vec2>();
    controller.slipForceNormalizeLimits = tuning["screechSlipRange"].As<Vec2>();
    // The sequence keeps the order of the fragments in the data.
    for (const Data& fragment : tuning["engineFragments"].Items())
        controller.EngineSoundSequence.push_back(
            {GameSounds::Clip(fragment["clip"].As<std::string>()), fragment["positionRange"].As<Vec2>(),
             fragment["pitchRange"].As<Curve>(), fragment["volumeRange"].As<Curve>()});
}

// The ribbon gets an object of its own and not a child of a vehicle, so it does not move with one
// or go when one is removed.
Skidmarks& MakeRibbon(std::string name, const Data& tuning) {
    auto& ribbon = SceneObject::Create(std::move(name)).Add<Skidmarks>();
    ribbon.skidmarksMaterial = Material::Load(tuning["material"].As<std::string>());
    VANTORO_TUNE(tuning, ribbon, MAX_MARKS, MARK_WIDTH, GROUND_OFFSET, MIN_DISTANCE);
    return ribbon;
}

}  // namespace

void AddVehicleEffects(Controller& controller) {
    const Data tuning = Data::Load(kTuning);
    AddSmoke(controller, tuning["smoke"]);
    TuneMarks(controller, tuning);
    AddSparks(controller, tuning["sparks"]);
    controller.FireflyPS = AddEffect(controller, "fireflies");
    VANTORO_TUNE(tuning, controller, FireflyEmissionVSVelocityCurve);
    // Hangs under the renderer's transform, unlike the blast below, so it also follows any
    // movement that the renderer makes within the vehicle.
    controller.CollisionDeathPS =
        AddParticleEffect(controller.vehicleRendererTransform->AddChild("wreck"), "wreck");
    controller.CollisionDeathPS2 = AddEffect(controller, "blast");
    AddSounds(controller, Data::Load("audio/vehicle-sounds.json"));
}

// The game controller's object must already carry SetShaderVariableScript, since the loop below
// adds both ribbons' materials to its list.
void BuildMarks(GCtrl& game) {
    const Data tuning = Data::Load(kTuning);
    game.SkidmarksController = MakeRibbon("Tyre marks", tuning["marks"]);
    game.SpeedTrailSkidmarksController = MakeRibbon("Speed trail", tuning["trail"]);
    // Both fade with their distance from the vehicle.
    for (const auto& ribbon : {game.SkidmarksController, game.SpeedTrailSkidmarksController})
        game.GetObject().Get<SetShaderVariableScript>()->materialArray.push_back(ribbon->skidmarksMaterial);
}

}  // namespace vantoro
