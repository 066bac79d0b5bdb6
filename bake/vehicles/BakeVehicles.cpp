// Bakes the named vehicle models into a folder: for each, one mesh for each material of its body and wheel.

#include <filesystem>

#include "bake/vehicles/Parts.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

void Save(const Bodywork& bodywork, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [material, mesh] : bodywork.MeshesByMaterial())
        Files::WriteAtomically(folder / (material + ".mesh"), mesh.Serialize());
}

void Bake(const std::string& name, const std::filesystem::path& folder) try {
    const Data model = Data::Load("vehicles/models/" + name + ".json");
    const auto wheelRadius = Data::Load("vehicles/handling.json")["WheelRadius"].As<float>();
    Save(BodyOf(model, Data::Load("vehicles/profiles.json"), wheelRadius), folder / name / "body");
    Save(WheelOf(model, wheelRadius), folder / name / "wheel");
} catch (const std::logic_error& error) {
    throw FatalError("The vehicle model " + name + " is faulty: " + error.what());
}

}  // namespace
}  // namespace vantoro

int main(int argc, char** argv) try {
    using namespace vantoro;
    if (argc < 3) throw FatalError("Usage: bake-vehicles FOLDER MODEL...");
    for (int i = 2; i < argc; ++i) Bake(argv[i], argv[1]);
    return 0;
} catch (const std::exception& error) {
    vantoro::Log::Error("{}", error.what());
    return 1;
}
