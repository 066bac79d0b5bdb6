// Bakes every tile kind's mesh and collider into the folder that it is given.

#include <filesystem>

#include "apps/CommandLine.h"
#include "bake/tiles/RoadMesh.h"
#include "bake/tiles/SolidMesh.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

// Takes the mesh by value because it sets the name. The stem drops just the last extension, so
// cube.collider.mesh is named cube.collider.
void Save(MeshData mesh, const std::filesystem::path& path) {
    mesh.name = path.stem();
    std::filesystem::create_directories(path.parent_path());
    Files::WriteAtomically(path, mesh.Serialize());
}

// Roads have builders of their own; other kinds go through ModelOf, which throws for a kind it has
// no model for. Solid kinds also get a collider, the remaining ones are saved as a mesh alone, and
// a kind without a role writes nothing.
void Bake(const TileShape& shape, const std::filesystem::path& folder) {
    if (shape.role == TileRole::Road) {
        Save(RoadMesh(shape), folder / shape.MeshAsset());
        Save(RoadCollider(shape), folder / shape.ColliderAsset());
    } else if (shape.role != TileRole::None) {
        const Model model = ModelOf(shape.type);
        Save(SolidMesh(model, static_cast<int>(shape.type)), folder / shape.MeshAsset());
        if (shape.role == TileRole::Solid) Save(SolidCollider(model), folder / shape.ColliderAsset());
    }
}

}  // namespace
}  // namespace vantoro

int main(int argc, char** argv) {
    using namespace vantoro;
    CLI::App app("Bakes every tile kind's mesh and collider into FOLDER. The build runs it.", "bake-tiles");
    std::string folder;
    app.add_option("FOLDER", folder, "Where tiles/<kind>.mesh and tiles/<kind>.collider.mesh go")->required();
    return CommandLine::Run(app, argc, argv, [&] {
        for (int kind = 0; kind < kTrackTileTypeCount; ++kind)
            Bake(TileShape::Of(TrackTileType{kind}), folder);
        // Checked after the loop, so errors that were merely logged still fail the run, but not
        // before the other kinds have had their turn.
        if (Log::ErrorCount() > 0) throw std::runtime_error("some tiles were not baked");
    });
}
