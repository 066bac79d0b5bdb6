#pragma once

#include <vector>

#include "editor/ImGuiLayer.h"
#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Panel.h"

namespace vantoro {

/// The editor's window: panels at the sides and the bottom, and the 3D view between them.
class Editor : public ImGuiLayer {
public:
    /// Loads the tool's scene into the current engine, which then owns and runs the editor.
    static Editor& Start();
    Editor();

    RoomDocument document;
    Viewport viewport{document};

private:
    struct Tab {
        const char* title;
        std::unique_ptr<Panel> panel;
    };

    void Describe() override;
    void ShowTabs();

    std::unique_ptr<Panel> room, hierarchy, messages;
    std::vector<Tab> tabs;
};

}  // namespace vantoro
