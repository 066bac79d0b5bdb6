#include "editor/Editor.h"

#include <imgui.h>

#include "editor/ToolScene.h"
#include "engine/Engine.h"

namespace vantoro {
namespace {

// Pixels.
constexpr float kLeftWidth = 310, kRightWidth = 400, kRoomHeight = 235, kMessagesHeight = 120;
constexpr float kLabelWidth = 135;

constexpr std::pair<const char*, PanelMaker*> kTabs[] = {
    {"Build", MakeBuildPanel}, {"Places", MakePlacesPanel},   {"Preview", MakePreviewPanel},
    {"Pools", MakePoolsPanel}, {"Turning", MakeTurningPanel}, {"Meshes", MakeMeshesPanel},
};

template <class Contents>
void FixedWindow(const char* title, ImVec2 from, ImVec2 to, Contents contents) {
    ImGui::SetNextWindowPos(from);
    ImGui::SetNextWindowSize({to.x - from.x, to.y - from.y});
    ImGui::Begin(title, nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::PushItemWidth(-kLabelWidth);
    contents();
    ImGui::PopItemWidth();
    ImGui::End();
}

}  // namespace

Editor& Editor::Start() {
    auto editor = std::make_unique<Editor>();
    Editor& started = *editor;
    Engine::Current().AddSystem(std::move(editor));
    return started;
}

Editor::Editor()
    : document(LoadToolScene()),
      room(MakeRoomPanel(document, viewport)),
      hierarchy(MakeHierarchyPanel(document, viewport)),
      messages(MakeMessagesPanel(document, viewport)) {
    for (const auto& [title, make] : kTabs) tabs.push_back({title, make(document, viewport)});
}

void Editor::Describe() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    const float right = size.x - kRightWidth;
    FixedWindow("Room", {0, 0}, {kLeftWidth, kRoomHeight}, [&] { room->Show(); });
    FixedWindow("Hierarchy", {0, kRoomHeight}, {kLeftWidth, size.y}, [&] { hierarchy->Show(); });
    FixedWindow("Tools", {right, 0}, size, [&] { ShowTabs(); });
    FixedWindow("Messages", {kLeftWidth, size.y - kMessagesHeight}, {right, size.y},
                [&] { messages->Show(); });
    document.RefreshTiles();
    viewport.Update();
}

void Editor::ShowTabs() {
    if (!ImGui::BeginTabBar("Tabs")) return;
    for (const auto& [title, panel] : tabs) {
        if (!ImGui::BeginTabItem(title)) continue;
        panel->Show();
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

}  // namespace vantoro
