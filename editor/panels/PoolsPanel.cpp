/*
 * Shows the actions on the level's tile pools, and below them a table of what each pool holds.
 * Both halves work on the one pool manager, found through the document every frame. The inputs are
 * stored in that manager and the buttons pass nothing, while the table only reads.
 */
#include "editor/RoomDocument.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/LevelController.h"
#include "track/pools/TrackTileObjectPoolManager.h"

namespace vantoro {
namespace {

using namespace Fields;

void ShowActions(TrackTileObjectPoolManager& pools) {
    Edit("Every tile pool", pools.CallMethodsForAllKeys);
    // A single type matters only while the actions are not for all pools, so the choice is hidden
    // otherwise.
    if (!pools.CallMethodsForAllKeys) Choose("Pool", pools.TrackTileTypeToCallMethods, kTrackTileTypeCount);
    // ImGui draws nothing of a label from "##" on but still uses it as the id. The two number
    // fields thus stay distinct, and the button after each one names it.
    Edit("##limit", pools.MaxPoolElements);
    NextAction("Set limit", [&] { pools.SetMaxPoolElements(); });
    Edit("##prepared", pools.PrepareElements);
    NextAction("Set number", [&] { pools.SetPrepareElementsNumber(); });
    Action("Set templates", [&] { pools.SetTemplatesFromLevelController(); });
    NextAction("Set parent", [&] { pools.SetParentTransform(); });
    NextAction("Prepare", [&] { pools.CallPrepareElements(); });
    NextAction("Clear", [&] { pools.CallClearElements(); });
}

void ShowCounts(const TrackTileObjectPoolManager& pools) {
    // When this returns false the table has not begun, and EndTable must not be called.
    if (!ImGui::BeginTable("Counts", 4, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) return;
    for (const char* heading : {"Kind", "Prepares", "Holds", "Limit"}) ImGui::TableSetupColumn(heading);
    ImGui::TableHeadersRow();
    // Each pool fills four cells, its name and three counts, and the next cell then wraps to a new
    // row by itself. Another count would need a heading and a column number of 5, or the rows
    // would shift.
    for (const auto& [type, pool] : pools.TrackTileObjectPoolDictionary) {
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(NameOf(type).c_str());
        for (int count : {pool.PrepareElements, pool.CurrentPoolElements(), pool.maxPoolSize}) {
            ImGui::TableNextColumn();
            ImGui::Text("%d", count);
        }
    }
    ImGui::EndTable();
}

/// The tile pools, sized as the game sizes them. Changes last until the editor closes.
struct PoolsPanel : Panel {
    using Panel::Panel;

    void Show() override {
        Section("Tile pools");
        ShowActions(*document.level.trackTileObjectPoolManager);
        ShowCounts(*document.level.trackTileObjectPoolManager);
    }
};

}  // namespace

std::unique_ptr<Panel> MakePoolsPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<PoolsPanel>(document, viewport);
}

}  // namespace vantoro
