#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/meshes/FracturedMeshes.h"

namespace vantoro {

class Mesh;

/// On the parent of a broken model's pieces: before its first frame it merges them into one mesh for its
/// own renderer. The other operations prepare the pieces, and are run by hand.
class CombineMeshFracturedParts : public Component {
public:
    std::vector<Ref<SceneObject>> objMeshArray;  ///< The pieces, in the order they are merged.
    std::shared_ptr<Mesh> CombinedMesh;

    void OnFirstFrame() override { CombineFracturedMeshes(FracturedMeshes::kPivotChannel); }

    void CombineFracturedMeshes(int uvChannelNum);
    void CombineMeshes();
    /// Gives its object a renderer if it has none.
    void Reset();
    /// Appends every direct child that has a renderer, listed already or not.
    void AddAllChildrenToObjMeshArray();
    void ClearObjMeshArray() { objMeshArray.clear(); }
    /// Changes the children's shared meshes in place.
    void PrepareAllChildrenByCombiningSubmeshesAndSimplifying();

private:
    std::vector<FracturedMeshes::Piece> Pieces() const;
    void Show(MeshData combined);
};

}  // namespace vantoro
