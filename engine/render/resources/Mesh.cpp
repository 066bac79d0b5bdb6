/*
 * Holds a mesh's arrays and gives the renderer an up-to-date GPU copy of them. An asset's arrays
 * are read at the first GetData, may be dropped once sent, and are read again on demand. Edit cuts
 * the tie to the asset, so changed arrays stay in memory.
 */
#include "engine/render/resources/Mesh.h"

#include "engine/assets/Assets.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Shared.h"

namespace vantoro {

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
    return Shared::Once(Shared::Get().meshes, name, [&] {
        Assets::Path(name);  // A missing one is told at once.
        auto mesh = CreateFixed({});
        mesh->asset = name;
        mesh->unread = true;
        return mesh;
    });
}

std::shared_ptr<Mesh> Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

std::shared_ptr<Mesh> Mesh::CreateFixed(MeshData data) {
    auto mesh = Create(std::move(data));
    Shared::Get().meshesToSend.push_back(mesh);
    return mesh;
}

// The parameter has been moved from by now, so the buffers must be given the member, which is
// declared before them.
Mesh::Mesh(MeshData data) : data(std::move(data)), buffers(std::make_unique<MeshBuffers>(this->data)) {}
Mesh::~Mesh() = default;

const MeshData& Mesh::GetData() const {
    if (unread) data = MeshData::Load(asset);
    unread = false;
    return data;
}

MeshData& Mesh::Edit() {
    // Must come before the name is cleared, or unread arrays could no longer be loaded.
    GetData();
    asset.clear();
    changed = true;
    if (!boundsFixed) bounds.reset();
    return data;
}

const BoundingBox& Mesh::Bounds() const {
    if (!bounds) bounds = GetData().Bounds();
    return *bounds;
}

void Mesh::SetBounds(BoundingBox fixed) {
    bounds = fixed;
    boundsFixed = true;
}

MeshBuffers& Mesh::Buffers() {
    if (changed || !buffers->Sent()) {
        // The arrays may have been dropped since the last sending.
        GetData();
        buffers->Send();
    }
    changed = false;
    return *buffers;
}

void Mesh::MoveToGpu() {
    Buffers().SendEdges();
    if (asset.empty() || Empty()) return;
    // Worked out while the arrays are here; otherwise the next call would read the asset again.
    Bounds();
    data = {};
    unread = true;
}

}  // namespace vantoro
