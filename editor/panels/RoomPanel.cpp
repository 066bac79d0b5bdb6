/*
 * Edits the room's file path and settings, and brings up other rooms from files or from the game's
 * collections. Whatever would replace the open room goes through Replace, which leaves it to the
 * document's Discarding to run the change and then frames the new room. The path, the room and the
 * entry number belong to the document and its tool; only the chosen collection is kept here.
 */
#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

using namespace Fields;

// The position in this list is what the combo box stores in `collection`, and Browse uses it to
// get the name back.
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
        // A negative width is measured from the right edge, so this leaves 40 pixels there for the
        // label.
        ImGui::SetNextItemWidth(-40);
        Edit("File", document.path, "assets/rooms/mine.json");
        Action("New", [&] { Replace([this] { document.New(); }); });
        NextAction("Open", [&] { Replace([this] { document.Open(); }); });
        NextAction("Save", [&] { document.SaveCarefully(); });
    }

    void ShowBrowser() {
        Section("Browse");
        // True only on the frame the choice changes. The entry number counted within the former
        // collection, so it starts again from 0.
        if (ImGui::Combo("Collection", &collection, kCollections, std::size(kCollections)))
            document.tool.LevelControllerRoomSOIndex = 0;
        Edit("Entry", document.tool.LevelControllerRoomSOIndex);
        Action("Show entry", [&] { Browse(false); });
        NextAction("Next entry", [&] { Browse(true); });
    }

    void Browse(bool next) {
        Replace([this, next] { document.Browse(kCollections[collection], next); });
    }

    // The callback holds its own copy of `showAnother`, so it stays valid even if it runs after
    // this method has returned. The view is framed last, once the other room is there to be
    // measured; if the change throws, the view stays put.
    void Replace(std::function<void()> showAnother) {
        document.Discarding([this, showAnother] {
            showAnother();
            viewport.LookAtAll();
        });
    }

    int collection = 0;
};

}  // namespace

std::unique_ptr<Panel> MakeRoomPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<RoomPanel>(document, viewport);
}

}  // namespace vantoro
