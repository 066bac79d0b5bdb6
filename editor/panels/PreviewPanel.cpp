/*
 * Adds things to the open document for a look: bounds markers, the room's own objects, a second
 * copy joined at the exit, a generated chain of rooms and scattered scenery. The settings live in
 * the level and the tool, but the names of collections are kept here as text and are looked up
 * only when a button is pressed. The loaded lists are put into the tool before its generator runs,
 * as the generator takes no arguments.
 */
#include <sstream>

#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerVisualizeBounds.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using namespace Fields;

/// The collections named in a text, separated by spaces.
LevelRoomManager::Collections Load(const std::string& names) {
    // Any run of white space separates names, and order and repeats are kept: "a  b a" gives three
    // collections. A text without names gives an empty list.
    LevelRoomManager::Collections collections;
    std::istringstream words(names);
    for (std::string name; words >> name;) collections.push_back(RoomCollections::Load(name));
    return collections;
}

void ShowSpread(DecorativeScatter& scatter) {
    if (!ImGui::TreeNode("Spread")) return;
    Edit("Least offset", scatter.minDisperseNormalized);
    Edit("Most offset", scatter.maxDisperseNormalized);
    Edit("Least rotation", scatter.minRotation, 1);
    Edit("Most rotation", scatter.maxRotation, 1);
    Edit("Least scale", scatter.minScale);
    Edit("Most scale", scatter.maxScale);
    ImGui::TreePop();
}

/// The bounds markers, the generated chain of rooms and the scatter of scenery.
class PreviewPanel : public Panel {
public:
    using Panel::Panel;

    void Show() override {
        ShowBounds(*document.level.levelControllerVisualizeBounds);
        ShowChain(document.tool);
        ShowScatter(document.tool.decorative);
    }

private:
    void ShowBounds(LevelControllerVisualizeBounds& markers) {
        Section("Bounds markers");
        // The pairs point at the markers' own flags. Comparing addresses singles out the first, so
        // that the other three follow it on the same line.
        for (auto [label, on] : {std::pair{"Room", &markers.VisualizeRoomBounds},
                                 {"Tiles", &markers.VisualizeRoomTilesBounds},
                                 {"Exit", &markers.VisualizeRoomNextConnectPointBounds},
                                 {"Index", &markers.VisualizeRoomSOIndex}}) {
            if (on != &markers.VisualizeRoomBounds) ImGui::SameLine();
            // The marks are made again only when Edit reports a change, not on every frame.
            if (Edit(label, *on)) document.MarkBounds();
        }
        Action("Mark again", [&] { document.MarkBounds(); });
        Section("The room as last opened or saved");
        Action("Add its sphere", [&] { document.tool.CalcSphereBounds(); });
        NextAction("Add its objects", [&] { document.tool.InstantiateObjectsFromRoomAsset(); });
        Action("Add them at the exit", [&] { JoinAtExit(document.tool.levelRoomSO->levelRoom); });
    }

    /// Shows how the room goes on from this one: its entry where this one's exit is, looking the same way.
    void JoinAtExit(const LevelRoom& room) {
        // A temporary parent object finds the placement: the room's entry is made under it, the
        // parent is moved until that entry meets the exit, and its matrix then places the real
        // objects. With an entry at z = -5 in the room and the exit at z = 20, both looking along
        // z, the parent ends at z = 25, as 25 - 5 = 20.
        const Transform& exit = document.ExitMarker().transform;
        // Tested before anything is created, so that a refusal leaves no "Joining" object behind.
        // The first connect point is used below as the entry.
        if (room.connectPoints.empty() || room.tiles.empty())
            throw std::runtime_error("The room as last opened or saved has no entry or no tiles to join");
        SceneObject& pose = document.Root().AddChild("Joining");
        const Transform& entry =
            document.tool.InstantiateConnectPoint(room.connectPoints[0], {}, pose).transform;
        LevelRoomManager::ConnectRoom(exit.Position(), exit.Forward(), entry, pose.transform);
        // The matrix is copied out because the transform goes with its object on the next line.
        // The entry's reference ends there too.
        const Mat4 joined = pose.transform.LocalToWorld();
        // Destroyed at once and not at the end of the frame, so that the helper is not among the
        // document's objects when the room's are added.
        pose.DestroyNow();
        // Without markers: the hierarchy is saved as one room, whose ends these are not.
        document.tool.InstantiateObjectsFromRoomAsset(room, joined, document.Root(), false,
                                                      {.entry = false, .exit = false});
        viewport.LookAtAll();
    }

    // The names are plain text while they are being typed, so a half-written one is not looked up.
    void ShowChain(LevelRoomManager& tool) {
        Section("A chain from collections");
        Edit("First from", initial);
        Edit("Others from", possible);
        Edit("Last from", final);
        Edit("Rooms", tool.RoomsToAddForProceduralRoom);
        Edit("Most tiles", tool.TilesToAddForProceduralRoom);
        Edit("Tries a chain", tool.NumberOfAttemptsToPrepareSequenceOfRoom);
        Edit("Tries a room", tool.NumberOfAttemptsToPrepareSeparateRoom);
        Edit("Past rooms tested", tool.NumberOfPastRoomsToCheckIntersections);
        Action("Generate chain", [&] {
            // All three lists are replaced before generating. If loading one of them throws, no
            // chain is generated, but the lists assigned before it stay replaced.
            tool.levelRoomSOCollectionsInitial = Load(initial);
            tool.levelRoomSOCollections = Load(possible);
            tool.levelRoomSOCollectionsFinal = Load(final);
            tool.GenerateAndInstantiateProcedural();
            viewport.LookAtAll();
        });
    }

    void ShowScatter(DecorativeScatter& scatter) {
        Section("Scenery around the room");
        Edit("Scenery from", decorative);
        Edit("Most rooms", scatter.roomsToAddMax);
        // The part after "##" is not drawn. It keeps this field's id apart from the "Most tiles"
        // of the chain, which is in the same panel.
        Edit("Most tiles##scenery", scatter.tilesToAddMax);
        Edit("Tries", scatter.NumberOfAllowedFailedAttemptsOverall);
        ShowSpread(scatter);
        Edit("No overlaps", scatter.checkIntersection);
        ImGui::SameLine();
        Edit("Place by the middle", scatter.useBoundingBoxCenter);
        Action("Scatter scenery", [&] {
            document.tool.levelRoomSOCollectionsDecorative = Load(decorative);
            document.tool.GenerateAndInstantiateDecorative();
        });
    }

    // Names as Load reads them, separated by spaces. The last rooms' text starts without any,
    // which gives the tool an empty list until some are typed.
    std::string initial = RoomCollections::kInitial, possible = RoomCollections::kPossible, final;
    std::string decorative = "decorative";
};

}  // namespace

std::unique_ptr<Panel> MakePreviewPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<PreviewPanel>(document, viewport);
}

}  // namespace vantoro
