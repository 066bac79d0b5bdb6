/*
 * Draws the panel that adds road, tiles, connect points and diamonds to the room and edits the
 * selected object. It is drawn anew each frame: the buttons call the document, and the fields read
 * the object's current values and write back what was changed. The adding part comes first and the
 * selection is looked up after it, so the lower part shows whatever is selected once a button has
 * done its work.
 */
#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using namespace Fields;

// Holds as long as LimitedNonLooping is the last mode; one added after it would be missing from
// the list.
constexpr int kRotateModeCount = static_cast<int>(RotateMode::LimitedNonLooping) + 1;

void ShowMotion(const char* label, TileMotion& motion, Vec3* pivot) {
    Choose(label, motion.RotMode, kRotateModeCount);
    if (motion.RotMode == RotateMode::None) return;
    // A tile shows two motions whose fields have the same labels, and ImGui would take them for
    // the same controls without this scope. The return above comes before the push, so pushes and
    // pops stay in balance.
    ImGui::PushID(label);
    Edit("Degrees a second", motion.Rot, 1);
    if (pivot) Edit("Pivot", *pivot);
    if (motion.RotMode != RotateMode::FullLooping) Edit("Seconds", motion.LimLoopTime);
    Edit("Within (0: always)", motion.ActD);
    Edit("Head start", motion.RotAdv);
    ImGui::PopID();
}

void ShowTile(TrackTileTypeComponent& tile) {
    Choose("Material", tile.tileMaterial, kTrackTileMaterialCount);
    // Edit has already stored the new tick, so ticking the box passes false here.
    if (Edit("No collider", tile.collidersAlwaysDisabled)) tile.SetCollidersOn(!tile.collidersAlwaysDisabled);
    ShowMotion("Spin", tile.tileRotateSelf, nullptr);
    ShowMotion("Circle a pivot", tile.tileRotateAroundPivot, &tile.tileRotateAroundPivot.PivotPoint);
}

/// Adds objects to the room, and edits the selected one.
class BuildPanel : public Panel {
public:
    using Panel::Panel;

    void Show() override {
        ShowAdding();
        Section("Selected");
        if (document.selected)
            ShowSelected(*document.selected);
        else
            ImGui::TextDisabled("Nothing");
    }

private:
    void ShowAdding() {
        Section("Add");
        Choose("Kind", kind, kTrackTileTypeCount);
        Action("Lay at exit", [&] { LayRoad(false); });
        NextAction("Lay backwards", [&] { LayRoad(true); });
        Action("Add tile", [&] { document.AddTile(kind, Place()); });
        NextAction("Add connect point", [&] { document.AddConnectPoint(Place()); });
        NextAction("Add diamond", [&] {
            document.AddDiamondMarker(Place() + kUp * document.tool.diamondGrid.offsetFromSurface);
        });
    }

    void LayRoad(bool backwards) {
        document.LayRoad(kind, backwards);
        viewport.LookAtAll();
    }

    // New objects land on the selected one, or where the view is centred if nothing is selected.
    Vec3 Place() const {
        return document.selected ? document.selected->transform.Position() : viewport.focus;
    }

    void ShowSelected(SceneObject& object) {
        ImGui::TextUnformatted(object.name.c_str());
        ShowPose(object.transform);
        if (auto* tile = object.Get<TrackTileTypeComponent>()) ShowTile(*tile);
        // Deleting comes last, so that nothing here touches the object afterwards.
        Action("Delete", [&] { document.DeleteSelected(); });
    }

    void ShowPose(Transform& pose) {
        // The angles are read back only when they no longer give the object's rotation, as after
        // another object is selected.
        if (Quat::Euler(angles) != pose.LocalRotation()) angles = pose.LocalRotation().EulerAngles();
        Vec3 position = pose.LocalPosition(), scale = pose.LocalScale();
        if (Edit("Position", position) && position.IsFinite()) pose.SetLocalPosition(position);
        if (Edit("Rotation", angles, 0.5f) && angles.IsFinite()) pose.SetLocalRotation(Quat::Euler(angles));
        // The product is zero as soon as one axis is, and such a scale would flatten the object
        // beyond inverting.
        if (Edit("Scale", scale) && scale.IsFinite() && scale.x * scale.y * scale.z != 0)
            pose.SetLocalScale(scale);
    }

    TrackTileType kind = TrackTileType::UsualTile;
    Vec3 angles;  // As they were typed: read back from the rotation, they would jump at 90 degrees of pitch.
};

}  // namespace

std::unique_ptr<Panel> MakeBuildPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<BuildPanel>(document, viewport);
}

}  // namespace vantoro
