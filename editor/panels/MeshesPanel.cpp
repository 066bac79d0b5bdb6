/*
 * Draws a workbench on which meshes are loaded as pieces, tidied, merged and saved. The pieces are
 * child objects of one model, and the combiner on that model keeps its own list of what to merge.
 * The usual path is to add pieces, change them, list them, merge and save. The part below the
 * merge buttons appears only while there is a merged mesh. Failures in any button's work are
 * thrown and end up as messages, through Action.
 */
#include "editor/RoomDocument.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "presentation/meshes/CombineMeshFracturedParts.h"
#include "presentation/meshes/MeshColliderTools.h"
#include "presentation/meshes/tools/MeshUtilities.h"

namespace vantoro {
namespace {

using namespace Fields;

/// Colliders and welded meshes have no normals, without which they are drawn black and cannot be simplified.
void EnsureNormals(MeshData& mesh) {
    if (mesh.normals.empty()) mesh.RecalculateNormals();
}

// A name that is no asset is read as a file path. Both ways lead through EnsureNormals, so pieces
// start out with normals.
MeshData ReadMesh(const std::string& name) {
    MeshData mesh =
        Assets::Exists(name) ? MeshData::Load(name) : MeshData::Deserialize(Files::Read(name), name);
    EnsureNormals(mesh);
    return mesh;
}

void ShowSize(const char* name, const MeshData& mesh) {
    ImGui::TextWrapped("%s: %zu vertices, %d triangles", name, mesh.vertices.size(), mesh.TriangleCount());
}

/// A bench for a model made of pieces: tidies them, merges them and saves the result.
class MeshesPanel : public Panel {
public:
    // The member initializers have already made the model and its combiner when this body runs.
    // The model is switched on last, once the combiner is disabled and the renderer has its
    // material.
    MeshesPanel(RoomDocument& document, Viewport& viewport) : Panel(document, viewport) {
        combiner.SetEnabled(false);  // It merges when told to, not on its first frame.
        combiner.Reset();
        model.Get<MeshRenderer>()->material = Material::Load("lit");
        model.SetActive(true);
    }

    void Show() override {
        ShowPieces();
        ShowTidying();
        ShowMerging();
    }

private:
    void ShowPieces() {
        Section("Pieces");
        Edit("Asset or file", source);
        Action("Add piece", [&] {
            // The mesh is read before the child is added, so a name that cannot be read leaves no
            // empty piece behind.
            const auto mesh = Mesh::Create(ReadMesh(source));
            model.AddChild(source).Add<MeshRenderer>(mesh, Material::Load("lit"));
        });
        NextAction("Remove all", [&] { Clear(); });
        for (int index = 0; index < model.ChildCount(); ++index) ShowPiece(model.Child(index));
    }

    static void ShowPiece(SceneObject& piece) {
        // The same source can be added twice, which gives two pieces of one name; the id keeps
        // their fields apart.
        ImGui::PushID(piece.Id());
        ShowSize(piece.name.c_str(), piece.Get<MeshRenderer>()->mesh->GetData());
        if (Vec3 position = piece.transform.LocalPosition(); Edit("Position", position))
            piece.transform.SetLocalPosition(position);
        ImGui::PopID();
    }

    void ShowTidying() {
        Section("Each piece");
        // One number with two uses: the grid spacing for Snap and the cell size for Weld.
        Edit("Grid or cell", step);
        Action("Simplify", [&] { ForEachPiece([](MeshData& mesh) { MeshColliderTools::Simplify(mesh); }); });
        NextAction("Simplify fully",
                   [&] { ForEachPiece([](MeshData& mesh) { MeshUtilities::SimplifyMesh(mesh); }); });
        NextAction("Snap",
                   [&] { ForEachPiece([&](MeshData& mesh) { MeshColliderTools::SnapToGrid(mesh, step); }); });
        NextAction("Weld",
                   [&] { ForEachPiece([&](MeshData& mesh) { MeshColliderTools::Weld(mesh, 0, step); }); });
        NextAction("Facet", [&] { ForEachPiece(MeshColliderTools::PrepareMeshLowPoly); });
        NextAction("Check", [&] { ForEachPiece(MeshColliderTools::CheckMeshAdequacy); });
        Action("Join sub-meshes and simplify",
               [&] { combiner.PrepareAllChildrenByCombiningSubmeshesAndSimplifying(); });
    }

    void ShowMerging() {
        Section("Merge");
        ImGui::AlignTextToFramePadding();
        ImGui::Text("%zu listed", combiner.objMeshArray.size());
        NextAction("List the pieces", [&] { combiner.AddAllChildrenToObjMeshArray(); });
        NextAction("Clear the list", [&] { combiner.ClearObjMeshArray(); });
        Action("Merge with pivots", [&] { combiner.CombineFracturedMeshes(FracturedMeshes::kPivotChannel); });
        NextAction("Merge in two sub-meshes", [&] { combiner.CombineMeshes(); });
        // The merge buttons above act at once, so a fresh result is shown in the same frame.
        // Everything below needs the merged mesh.
        if (!combiner.CombinedMesh) return;
        ShowSize("Merged", combiner.CombinedMesh->GetData());
        Action("Texture to channel 2", [&] {
            if (combiner.CombinedMesh->GetData().uvs[0].empty())
                throw std::runtime_error("The merged mesh has no texture coordinates to move");
            MeshUtilities::ClearUV2andUV3CopyUVtoUV3(combiner.CombinedMesh->Edit());
        });
        NextAction("Near zero in channel 2",
                   [&] { MeshUtilities::WriteVectorAlmostZeroToUV3(combiner.CombinedMesh->Edit()); });
        Edit("To file", target);
        Action("Save mesh", [&] {
            // The mesh is serialized before the file is touched, and the message is logged only if
            // the writing did not throw.
            Files::WriteAtomically(target, combiner.CombinedMesh->GetData().Serialize());
            Log::Info("Saved {}", target);
        });
    }

    // Changes the pieces in place, one after another. If one throws, those before it stay changed
    // and those after it are not reached. Normals are restored after each change, since the next
    // operation may need them.
    void ForEachPiece(const std::function<void(MeshData&)>& change) {
        for (int index = 0; index < model.ChildCount(); ++index) {
            MeshData& mesh = model.Child(index).Get<MeshRenderer>()->mesh->Edit();
            change(mesh);
            EnsureNormals(mesh);
        }
    }

    // The first child is removed until none is left, which relies on DestroyNow taking it off the
    // list at once.
    void Clear() {
        while (model.ChildCount() > 0) model.Child(0).DestroyNow();
        // The list was filled from the pieces that have just been destroyed, so it must not
        // outlive them.
        combiner.ClearObjMeshArray();
        // Letting go of the merged mesh in both places also hides the lower part of the merge
        // section.
        model.Get<MeshRenderer>()->mesh = combiner.CombinedMesh = nullptr;
    }

    // The combiner is initialized from the model, so the model must stay declared before it.
    SceneObject& model = SceneObject::Create("Model", false);
    CombineMeshFracturedParts& combiner = model.Add<CombineMeshFracturedParts>();
    std::string source = "tiles/Cube.collider.mesh", target = "merged.mesh";
    float step = 0.1f;
};

}  // namespace

std::unique_ptr<Panel> MakeMeshesPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<MeshesPanel>(document, viewport);
}

}  // namespace vantoro
