/*
 * Lays out the controls for finding diamond places, picking among them and finding edge places, in
 * the order of that work. Nothing is kept here: the controls edit fields of the document's
 * LevelRoomManager in place. The buttons then call its methods without arguments, or hand the
 * whole tool on, so settings reach a search only through those fields.
 */
#include "editor/DiamondSifting.h"
#include "editor/RoomDocument.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using namespace Fields;

// Both grids label their node "Rays", so the id must differ between them. An open node also puts
// its id before those of the fields inside, which lets the two grids use the same field labels.
void ShowGrid(const char* id, RayGrid& grid) {
    if (!ImGui::TreeNode(id, "Rays")) return;
    Edit("Cell size", grid.cellSize);
    Edit("Footprint", grid.footprint);
    Edit("Start offset", grid.raycastHeightOffset);
    Edit("Length", grid.raycastDistance);
    Edit("Lift", grid.offsetFromSurface);
    // The pairs hold pointers so that Edit changes the grid's own flags and not copies. Spelling
    // out the type in the first pair settles it for the others.
    for (auto [label, side] : {std::pair{"Top", &grid.topSide},
                               {"Left", &grid.leftSide},
                               {"Right", &grid.rightSide},
                               {"Front", &grid.forwardSide},
                               {"Back", &grid.backSide}}) {
        if (side != &grid.topSide) ImGui::SameLine();
        Edit(label, *side);
    }
    // Only an open node may be popped, which is why the closed case returns at the top.
    ImGui::TreePop();
}

void ShowDiamondSearch(LevelRoomManager& tool) {
    Section("Diamond places");
    ShowGrid("diamondGrid", tool.diamondGrid);
    Edit("Marker size", tool.diamondSphereScale);
    Edit("On spinning tiles", tool.DiamondOnSelfRotate);
    ImGui::SameLine();
    Edit("On circling tiles", tool.DiamondOnPivotRotate);
    Action("Find places", [&] { tool.CalcDiamondPossiblePlaces(); });
    NextAction("Drop unreachable", [&] { DestroyUnreachableDiamonds(tool); });
    NextAction("Clear places", [&] { tool.DestroyDiamondSpheres(); });
}

// Two radio buttons share one flag, each setting it to its own fixed value, so pressing the chosen
// one again changes nothing.
void ShowPick(LevelRoomManager& tool) {
    Section("Pick");
    if (ImGui::RadioButton("A number", tool.useDiamondNumberToChoose)) tool.useDiamondNumberToChoose = true;
    ImGui::SameLine();
    if (ImGui::RadioButton("A share", !tool.useDiamondNumberToChoose)) tool.useDiamondNumberToChoose = false;
    // Derived anew each frame, so exactly one of the two flags is true. Pressing "A share" clears
    // the number flag, sets this one and brings up the slider in the same frame.
    tool.useDiamondPercentToChoose = !tool.useDiamondNumberToChoose;
    if (tool.useDiamondNumberToChoose)
        Edit("Number", tool.diamondNumberToChoose);
    else
        ImGui::SliderFloat("Share", &tool.diamondPercentToChoose, 0, 1);
    Edit("Spacing (markers)", tool.diamondSphereScaleMultiplierToCheckOverlap);
    Edit("Seed", tool.seed);
    Edit("A new seed each time", tool.RandomizeSeed);
    Action("Pick diamonds", [&] { tool.ChooseRandomDiamonds(); });
}

void ShowEdgeSearch(LevelRoomManager& tool) {
    Section("Edge places");
    ShowGrid("edgeGrid", tool.edgeGrid);
    Edit("Least spacing", tool.edgeMinDistFromEachOther);
    Edit("Free space", tool.edgeScaleTestOverlap);
    Edit("Dot size", tool.edgeScaleRenderSphere);
    Action("Find edges", [&] { tool.CalcEdgePossiblePlaces(); });
    NextAction("Clear edges", [&] { tool.ClearEdges(); });
    ImGui::SameLine();
    Edit("Show", tool.renderEdges);
}

/// The searches for diamond and edge places.
struct PlacesPanel : Panel {
    using Panel::Panel;

    void Show() override {
        ShowDiamondSearch(document.tool);
        ShowPick(document.tool);
        ShowEdgeSearch(document.tool);
    }
};

}  // namespace

// The panel type is local to its file, so this is how others make one. The panel keeps references,
// so the document and the viewport must outlive it.
std::unique_ptr<Panel> MakePlacesPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<PlacesPanel>(document, viewport);
}

}  // namespace vantoro
