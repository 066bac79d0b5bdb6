/*
 * Gathers the meshes of the listed objects with their local poses, lets FracturedMeshes merge
 * them, and puts the result on this object's renderer. Both merges go through Pieces and Show;
 * filling the list and preparing the children must come before a merge to affect it.
 */
#include "presentation/meshes/CombineMeshFracturedParts.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

Mesh* MeshOf(const SceneObject& object) {
    const auto* renderer = object.Get<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

}  // namespace

void CombineMeshFracturedParts::CombineFracturedMeshes(int uvChannelNum) {
    Show(FracturedMeshes::CombineFracturedMeshes(Pieces(), uvChannelNum));
}

void CombineMeshFracturedParts::CombineMeshes() { Show(FracturedMeshes::CombineMeshes(Pieces())); }

void CombineMeshFracturedParts::Reset() { GetObject().GetOrAdd<MeshRenderer>(); }

void CombineMeshFracturedParts::AddAllChildrenToObjMeshArray() {
    for (int i = 0; i < GetObject().ChildCount(); ++i)
        if (SceneObject& child = GetObject().Child(i); child.Get<MeshRenderer>())
            objMeshArray.emplace_back(&child);
}

void CombineMeshFracturedParts::PrepareAllChildrenByCombiningSubmeshesAndSimplifying() {
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        Mesh* mesh = MeshOf(GetObject().Child(i));
        if (!mesh) continue;
        MeshData& data = mesh->Edit();
        // Joining comes before simplifying, which leaves a single sub-mesh: by then w in the pivot
        // channel must already tell which vertices came from the later ones.
        data = FracturedMeshes::CombineSubmeshesIntoOne(data, FracturedMeshes::kPivotChannel);
        FracturedMeshes::SimplifyRepeatedly(data);
    }
}

std::vector<FracturedMeshes::Piece> CombineMeshFracturedParts::Pieces() const {
    std::vector<FracturedMeshes::Piece> pieces;
    for (const Ref<SceneObject>& object : objMeshArray) {
        const Mesh* mesh = object ? MeshOf(*object) : nullptr;
        // Lost objects and those without a renderer or mesh are skipped, so an empty list gives an
        // empty mesh.
        if (!mesh) continue;
        const Transform& pose = object->transform;
        // The piece points into the mesh's own data, so it is good only while that mesh lives.
        pieces.push_back({&mesh->GetData(), pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()});
    }
    return pieces;
}

void CombineMeshFracturedParts::Show(MeshData combined) {
    CombinedMesh = Mesh::Create(std::move(combined));
    if (auto* renderer = GetObject().Get<MeshRenderer>()) renderer->mesh = CombinedMesh;
}

}  // namespace vantoro
