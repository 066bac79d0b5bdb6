/*
 * Lists the direct children of the room's root, one row each, and offers buttons that frame or
 * clear them. A click on a row selects the object, and a double click also moves the view's focus
 * to it.
 */
#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using namespace Fields;

/// Everything under the room tool.
class HierarchyPanel : public Panel {
public:
    using Panel::Panel;

    void Show() override {
        Action("Look at all", [&] { viewport.LookAtAll(); });
        NextAction("Clear all",
                   [&] { document.Discarding([this] { document.tool.DestroyAllChildrenObjects(); }); });
        NextAction("Clear scenery", [&] { document.tool.DestroyAllChildrenObjectsWithDECname(); });
        ImGui::BeginChild("Objects");
        for (int index = 0; index < document.Root().ChildCount(); ++index)
            ShowRow(document.Root().Child(index));
        // ImGui wants this call whatever BeginChild returned.
        ImGui::EndChild();
    }

private:
    void ShowRow(SceneObject& object) {
        // Objects may share a name, and ImGui tells rows apart by label, so the object's id is
        // added.
        ImGui::PushID(object.Id());
        if (ImGui::Selectable(object.name.c_str(), document.selected == &object)) document.selected = object;
        // IsItemHovered asks about the last control drawn, so this must directly follow the row.
        if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
            viewport.focus = object.transform.Position();
        ImGui::PopID();
    }
};

}  // namespace

std::unique_ptr<Panel> MakeHierarchyPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<HierarchyPanel>(document, viewport);
}

}  // namespace vantoro
