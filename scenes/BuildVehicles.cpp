/*
 * Prepares the vehicles without building one: it sets gravity, loads the catalogue and gives each
 * model a template that assembles it on demand. BuildVehicle does the assembling, starting with
 * the handling, whose controller the look, camera targets and effects are attached to.
 */
#include "core/GCtrl.h"
#include "core/Layers.h"
#include "engine/assets/Data.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "scenes/MainScene.h"
#include "scenes/effects/VehicleEffects.h"
#include "scenes/vehicles/Handling.h"
#include "scenes/vehicles/VehicleCatalogue.h"
#include "scenes/vehicles/VehicleLook.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

// The targets are children of the vehicle and move with it. The return type of the helper is
// spelled out so that it returns the child itself and not a copy.
void AddCameraTargets(HoverCarControlCustom3& controller) {
    const auto add = [&](std::string name, Vec3 position) -> SceneObject& {
        SceneObject& target = controller.GetObject().AddChild(std::move(name));
        target.transform.SetLocalPosition(position);
        return target;
    };
    controller.LookAtTransform = add("Look at", {0, 0.5f, 0});
    controller.LookAtTransformFirstPerson = add("Look at, first person", {0, 0.7f, 1.2f});
}

void BuildVehicle(SceneObject& vehicle, const VehicleInfo& entry, const Data& handling) {
    vehicle.tag = Tags::kVehicle;
    vehicle.layer = Layers::kVehicle;
    HoverCarControlCustom3& controller = AddHandling(vehicle, handling);
    AddVehicleLook(controller, entry);
    AddCameraTargets(controller);
    AddVehicleEffects(controller);
}

/// Only lends its radius to penetration tests, so it is never live.
SphereCollider& MakeProbe() {
    return SceneObject::Create("Sphere collider utility", false).Add<SphereCollider>(0.f);
}

}  // namespace

void BuildVehicles(GCtrl& game) {
    const Data handling = Data::Load("vehicles/handling.json");
    // The file gives gravity as a positive strength, and the minus sign points it down: 20 becomes
    // a pull of 20 against kUp.
    Physics::SetGravity(-kUp * handling["gravity"].As<float>());

    const Ref<VehicleManager> manager = SceneObject::Create("Vehicles").Add<VehicleManager>();
    // The inner builder runs after this function has returned, so it copies the manager handle,
    // the model and the handling data. It looks its entry up when it runs, because
    // vehicleInfoArray is assigned only once the whole catalogue is loaded. A model whose index is
    // outside the array makes at() throw.
    manager->vehicleInfoArray = LoadVehicleCatalogue([&](VehicleModel model) {
        return Template(NameOf(model), [=](SceneObject& vehicle) {
            BuildVehicle(vehicle, manager->vehicleInfoArray.at(manager->GetVehicleModelIndexInArray(model)),
                         handling);
        });
    });
    game.vehicleManager = manager;
    game.sphereColliderUtility = MakeProbe();
    BuildMarks(game);
}

}  // namespace vantoro
