#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using namespace Fields;

constexpr const char* kCollections[] = {RoomCollections::kPossible, RoomCollections::kInitial,
                                        RoomCollections::kChapter1};

/// The room's file and its own settings, and the rooms that the game has already.
class RoomPanel : public Panel {
public:
    using Panel::Panel;

    void Show() override {
        ShowFile();
        Edit("Can be driven both ways", document.Room().isSymmetrical);
        ImGui::SliderFloat("Least difficulty", &document.Room().minDifficulty, 0, 1, "%.2f");
        ShowBrowser();
    }

private:
    void ShowFile() {
        ImGui::SetNextItemWidth(-40);
        Edit("File", document.path);
        Action("New", [&] { document.New(); });
        NextAction("Open", [&] {
            document.Open();
            viewport.LookAtAll();
        });
        NextAction("Save", [&] { document.Save(); });
        NextAction("Show asset", [&] { document.tool.InstantiateObjectsFromRoomAsset(); });
    }

    void ShowBrowser() {
        Section("Browse");
        if (ImGui::Combo("Collection", &collection, kCollections, std::size(kCollections)))
            document.tool.LevelControllerRoomSOIndex = 0;
        Edit("Entry", document.tool.LevelControllerRoomSOIndex);
        Action("Show entry", [&] { Browse(false); });
        NextAction("Next entry", [&] { Browse(true); });
    }

    void Browse(bool next) {
        document.Browse(kCollections[collection], next);
        viewport.LookAtAll();
    }

    int collection = 0;
};

}  // namespace

std::unique_ptr<Panel> MakeRoomPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<RoomPanel>(document, viewport);
}

}  // namespace vantoro
