/*
 * Swaps the renderer's mesh for a shared copy with randomized normals, or does nothing without a
 * renderer or mesh.
 */
#include "presentation/utility/SetRandomizedMeshForTriggerScript.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "presentation/utility/RandomizeNormalsScript.h"

namespace vantoro {

void SetRandomizedMeshForTriggerScript::OnCreate() {
    MeshRenderer* renderer = GetObject().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    auto shared = RandomizedSphereMesh.lock();
    // The static pointer is weak, so the copy goes with its last owner and the next trigger
    // created makes another.
    if (!shared)
        shared = Mesh::CreateFixed(RandomizeNormalsScript::RandomizeNormals(renderer->mesh->GetData()));
    RandomizedSphereMesh = renderer->mesh = shared;
}

}  // namespace vantoro
