// Bakes every tile kind's mesh and collider into the folder that it is given.

#include <filesystem>

#include "bake/tiles/RoadMesh.h"
#include "bake/tiles/SolidMesh.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

void Save(MeshData mesh, const std::filesystem::path& path) {
    mesh.name = path.stem();
    std::filesystem::create_directories(path.parent_path());
    Files::WriteAtomically(path, mesh.Serialize());
}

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

int main(int argc, char** argv) try {
    using namespace vantoro;
    if (argc != 2) throw FatalError("Usage: bake-tiles FOLDER");
    for (int kind = 0; kind < kTrackTileTypeCount; ++kind) Bake(TileShape::Of(TrackTileType{kind}), argv[1]);
    return Log::ErrorCount() > 0;
} catch (const std::exception& error) {
    vantoro::Log::Error("{}", error.what());
    return 1;
}
