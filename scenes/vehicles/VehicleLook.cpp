#include "scenes/vehicles/VehicleLook.h"

#include <algorithm>

#include "core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "presentation/utility/ProjectorDirectionScript.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/catalogue/VehicleInfo.h"

namespace vantoro {
namespace {

using Controller = HoverCarControlCustom3;

/// A box whose top is `taper` times as large as its base.
std::shared_ptr<Mesh> Block(Vec3 center, Vec3 size, float taper = 1) {
    MeshData data{.subMeshes = {{}}};
    for (const Vec3 out : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        const Vec3 across{out.y, out.z, out.x}, along = Cross(out, across);
        const int first = static_cast<int>(data.vertices.size());
        for (const Vec3 corner :
             {out - across - along, out + across - along, out + across + along, out - across + along})
            data.vertices.push_back(center +
                                    corner * size * (corner.y > 0 ? Vec3{taper, 1, taper} : kOne) / 2);
        for (const int index : {0, 1, 2, 0, 2, 3}) data.subMeshes[0].push_back(first + index);
    }
    data.RecalculateNormals();
    return Mesh::Create(std::move(data));
}

void AddShadow(Controller& controller) {
    SceneObject& object = controller.GetObject().AddChild("Shadow");
    object.transform.SetLocalRotation(Quat::Euler({90, 0, 0}));
    auto& shadow = object.Add<Projector>();
    shadow.material = Material::Load("vehicle_shadow");
    shadow.size = {2.8f, 4.4f};
    shadow.ignoreLayers = 1u << Layers::kVehicle;
    object.Add<ProjectorDirectionScript>().material = shadow.material;
    controller.shadowProjector = shadow;
}

}  // namespace

void AddVehicleLook(Controller& controller, const VehicleInfo& entry) {
    const auto show = [&](SceneObject& object, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material) {
        controller.MRtoDisableOnDeathCollision.push_back(object.Add<MeshRenderer>(mesh, material));
    };
    SceneObject& body = controller.GetObject().AddChild("Body");
    controller.VehicleBodyTransform = body;
    const auto addPart = [&](VehiclePaintPart part, std::shared_ptr<Mesh> mesh) {
        const auto slot =
            std::ranges::find(entry.materialColorArray, part, &MaterialColorNameStruct::vehiclePaintPart);
        if (slot != entry.materialColorArray.end()) show(body.AddChild(NameOf(part)), mesh, slot->material);
    };
    addPart(VehiclePaintPart::Body, Block({0, -0.1f, 0}, {1.5f, 0.45f, 3.1f}, 0.92f));
    addPart(VehiclePaintPart::Windows, Block({0, 0.3f, -0.2f}, {1.25f, 0.38f, 1.8f}, 0.6f));
    addPart(VehiclePaintPart::FrontLights, Block({0, -0.05f, 1.48f}, {1.2f, 0.08f, 0.1f}));
    addPart(VehiclePaintPart::TailLights, Block({0, -0.02f, -1.48f}, {1.3f, 0.1f, 0.1f}));

    const auto wheelMesh = Block({}, {0.3f, 0.6f, 0.6f});
    for (int corner = 0; corner < Controller::kCorners; ++corner) {
        SceneObject& wheel = controller.GetObject().AddChild("Wheel");
        wheel.transform.SetLocalPosition(Vec3{0.75f, -0.35f, 1} * Controller::kCornerSides[corner]);
        show(wheel, wheelMesh, Material::Load("vehicle_wheel"));
        controller.Wheels[corner] = wheel;
    }
    AddShadow(controller);
}

}  // namespace vantoro
