/*
 * Adds what is seen of a vehicle to the object that carries its controller. The model's name picks
 * both a data file with the axle measures and the folders of baked meshes. Body, wheels and shadow
 * become children of the vehicle, and the controller is given references to them so that it can
 * move or hide them. Heights are worked out from the controller's WheelRadius, which must
 * therefore be set beforehand.
 */
#include "scenes/vehicles/VehicleLook.h"

#include "core/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Data.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "presentation/utility/ProjectorDirectionScript.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/catalogue/VehicleInfo.h"

namespace vantoro {
namespace {

using Controller = HoverCarControlCustom3;

/// The models stand on the road, which at driving height is this far below the vehicle's origin.
constexpr float kRideHeight = 0.7f;

/// The bake leaves one mesh in the folder for each material that the part uses.
void ShowMeshes(Controller& controller, SceneObject& object, const std::string& folder) {
    // A part need not use every material, so a mesh that does not exist is passed over. Each
    // renderer made is also listed in the controller, for body and wheels alike.
    for (const std::string material : {"vehicle_paint", "vehicle_wheel", "vehicle_glass", "vehicle_lights",
                                       "vehicle_tail_lights", "vehicle_plume"}) {
        const std::string mesh = folder + "/" + material + ".mesh";
        if (Assets::Exists(mesh))
            controller.MRtoDisableOnDeathCollision.push_back(
                object.Add<MeshRenderer>(Mesh::Load(mesh), Material::Load(material)));
    }
}

void AddBody(Controller& controller, const std::string& folder) {
    // It rolls about the height of the axles, so that the wheels stay in their arches.
    SceneObject& body = controller.GetObject().AddChild("Body");
    // The two offsets add up to the ride height whatever the radius is. With a radius of 0.4 the
    // body sits at -0.3 and the bodywork 0.4 below it, at -0.7, which is the road.
    body.transform.SetLocalPosition(kUp * (controller.WheelRadius - kRideHeight));
    SceneObject& bodywork = body.AddChild("Bodywork");
    bodywork.transform.SetLocalPosition(-kUp * controller.WheelRadius);
    ShowMeshes(controller, bodywork, folder);

    controller.VehicleBodyTransform = body;
    controller.vehicleRendererTransform = bodywork;
    // ShowMeshes adds nothing when the folder holds none of the meshes, so a missing renderer here
    // means a missing model, and building stops.
    controller.vehicleMeshFilter = bodywork.Get<MeshRenderer>();
    if (!controller.vehicleMeshFilter) throw FatalError("Missing asset: " + folder);
}

void AddWheel(Controller& controller, int corner, const Data& axle, const std::string& folder) {
    // The side goes into both the position and the width. A side of -1 thus puts the wheel across
    // the vehicle and mirrors its mesh, so one wheel model serves both sides.
    const float side = Controller::kCornerSides[corner].x;
    SceneObject& wheel = controller.GetObject().AddChild("Wheel");
    wheel.transform.SetLocal(
        {axle["x"].As<float>() * side, controller.WheelRadius - kRideHeight, axle["z"].As<float>()}, {},
        {axle["width"].As<float>() * side, 1, 1});
    ShowMeshes(controller, wheel, folder);
    controller.Wheels[corner] = wheel;
}

void AddShadow(Controller& controller) {
    SceneObject& object = controller.GetObject().AddChild("Shadow");
    // A quarter turn about x points the projection up and down instead of along the vehicle.
    object.transform.SetLocalRotation(Quat::Euler({90, 0, 0}));
    auto& shadow = object.Add<Projector>();
    shadow.material = Material::Load("vehicle_shadow");
    shadow.size = {3.8f, 5.6f};
    // A mask with one bit for each layer: setting the vehicle layer's bit keeps the shadow off the
    // vehicle itself.
    shadow.ignoreLayers = 1u << Layers::kVehicle;
    // The script gets the very material that the projector draws with, so what it changes there
    // shows in this shadow.
    object.Add<ProjectorDirectionScript>().material = shadow.material;
    controller.shadowProjector = shadow;
}

}  // namespace

void AddVehicleLook(Controller& controller, const VehicleInfo& entry) {
    const std::string name = NameOf(entry.vehicleModel);
    const Data model = Data::Load("vehicles/models/" + name + ".json");
    AddBody(controller, "vehicles/" + name + "/body");
    // Relies on the front corners being numbered before the rear ones, with kFrontLeft as the last
    // of the front pair.
    for (int corner = 0; corner < Controller::kCorners; ++corner)
        AddWheel(controller, corner, model[corner <= Controller::kFrontLeft ? "front" : "rear"],
                 "vehicles/" + name + "/wheel");
    AddShadow(controller);
}

}  // namespace vantoro
