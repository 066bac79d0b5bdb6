#pragma once

#include <atomic>
#include <vector>

#include "editor/ImGuiLayer.h"
#include "editor/RoomDocument.h"
#include "editor/Viewport.h"
#include "editor/panels/Panel.h"
#include "engine/Engine.h"

namespace vantoro {

/// The editor's window: panels at the sides and the bottom, and the 3D view between them.
class Editor : public ImGuiLayer {
public:
    /// The editor's own window. As any desktop tool it works on, draws and follows its size beside other
    /// windows.
    static EngineOptions Options();
    /// Loads the tool's scene into the current engine, which then owns and runs the editor.
    static Editor& Start();
    Editor();
    ~Editor() override;

    RoomDocument document;
    Viewport viewport{document};

private:
    struct Tab {
        const char* title;
        std::unique_ptr<Panel> panel;
    };

    void BeforeEvents() override;
    void Describe() override;
    void ShowTabs();
    void ShowDoubt();

    std::unique_ptr<Panel> room, hierarchy, messages;
    std::vector<Tab> tabs;
    std::atomic<bool> askedToClose = false;
};

}  // namespace vantoro
