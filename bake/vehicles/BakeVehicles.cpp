// Bakes the named vehicle models into a folder: for each, one mesh for each material of its body and wheel.

#include <filesystem>

#include "apps/CommandLine.h"
#include "bake/vehicles/Parts.h"
#include "engine/base/Errors.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

// The folder is emptied first, so that no mesh stays behind for a material that the model has
// ceased to use.
void Save(const Bodywork& bodywork, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [material, mesh] : bodywork.MeshesByMaterial())
        Files::WriteAtomically(folder / (material + ".mesh"), mesh.Serialize());
}

// The try covers the whole function, loading included. Faults in the data that surface as
// std::logic_error, such as an unknown finish, are reported with the model's name; other
// exceptions pass through unchanged.
void Bake(const std::string& name, const std::filesystem::path& folder) try {
    const Data model = Data::Load("vehicles/models/" + name + ".json");
    // Body and wheel are built with the same radius, read from the handling file, so that they fit
    // each other.
    const auto wheelRadius = Data::Load("vehicles/handling.json")["WheelRadius"].As<float>();
    Save(BodyOf(model, Data::Load("vehicles/profiles.json"), wheelRadius), folder / name / "body");
    Save(WheelOf(model, wheelRadius), folder / name / "wheel");
} catch (const std::logic_error& error) {
    throw FatalError("The vehicle model " + name + " is faulty: " + error.what());
}

}  // namespace
}  // namespace vantoro

int main(int argc, char** argv) {
    using namespace vantoro;
    CLI::App app(
        "Bakes each named vehicle model into FOLDER/MODEL: a mesh for each material of its body and "
        "wheel. The build runs it.",
        "bake-vehicles");
    std::string folder;
    std::vector<std::string> models;
    app.add_option("FOLDER", folder, "Where the models' folders go; each is made anew")->required();
    app.add_option("MODEL", models, "A model of assets/vehicles/models")->required();
    return CommandLine::Run(app, argc, argv, [&] {
        // A model that throws ends the loop, and the models before it stay written.
        for (const std::string& model : models) Bake(model, folder);
    });
}
