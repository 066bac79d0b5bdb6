/*
 * Lays the panels around the 3D view in each frame and asks before a room with unsaved changes is
 * lost. A request to close goes from SDL's event filter through an atomic flag to BeforeEvents,
 * which passes it to the document. If the document answers with a doubt, Describe shows it as a
 * modal question until the user decides. The panels share one document and one viewport, which are
 * brought up to date after the panels have run.
 */
#include "editor/Editor.h"

#include <SDL.h>
#include <fmt/core.h>
#include <imgui.h>

#include "editor/ToolScene.h"
#include "editor/panels/Fields.h"
#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

// Pixels.
constexpr float kLeftWidth = 310, kRightWidth = 390, kRoomHeight = 235, kMessagesHeight = 120;
constexpr float kLabelWidth = 135;
/// The least 3D view between the panels in which a room can still be seen and its tiles picked.
constexpr int kLeastViewWidth = 320, kLeastViewHeight = 240;

constexpr std::pair<const char*, PanelMaker*> kTabs[] = {
    {"Build", MakeBuildPanel},       {"Places", MakePlacesPanel},   {"Preview", MakePreviewPanel},
    {"Pools", MakePoolsPanel},       {"Turning", MakeTurningPanel}, {"Meshes", MakeMeshesPanel},
    {"Textures", MakeTexturesPanel},
};

// Place and size are set before Begin because ImGui applies them to the next window begun. End
// must follow Begin whatever Begin returns.
template <class Contents>
void FixedWindow(const char* title, ImVec2 from, ImVec2 to, Contents contents) {
    ImGui::SetNextWindowPos(from);
    ImGui::SetNextWindowSize({to.x - from.x, to.y - from.y});
    ImGui::Begin(title, nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // A negative width leaves that many pixels free at the right of each field, for its label.
    ImGui::PushItemWidth(-kLabelWidth);
    contents();
    ImGui::PopItemWidth();
    ImGui::End();
}

/// Keeps the request to close from the engine, which would obey it at once.
int HoldBackClosing(void* asked, SDL_Event* event) {
    if (event->type != SDL_QUIT) return true;
    *static_cast<std::atomic<bool>*>(asked) = true;
    // Zero makes SDL drop the event. SDL may call the filter from another thread, hence the atomic
    // flag.
    return false;
}

/// A search holds up the frame, so only the title bar can tell how far it is.
void ShowProgressInTitle(float done) {
    const std::string& name = Engine::Current().Options().product;
    // A search that reports 1 gets the plain name back; 0.256 shows as 26 %.
    const std::string title = done < 1 ? fmt::format("{}: searching, {:.0f} %", name, 100 * done) : name;
    if (SDL_Window* window = Display::NativeWindow()) SDL_SetWindowTitle(window, title.c_str());
}

}  // namespace

EngineOptions Editor::Options() {
    return {.company = "Quelmar",
            .product = "Vantoro editor",
            .video = Video::Window,
            .width = 1240,
            .height = 680,
            .leastWidth = static_cast<int>(kLeftWidth + kRightWidth) + kLeastViewWidth,
            .leastHeight = static_cast<int>(kMessagesHeight) + kLeastViewHeight,
            .stopsInBackground = false};
}

Editor& Editor::Start() {
    auto editor = std::make_unique<Editor>();
    // Taken before the move, and still valid after it: the engine takes over the pointer, while
    // the editor stays where it is.
    Editor& started = *editor;
    Engine::Current().AddSystem(std::move(editor));
    return started;
}

// Members are built in the order of their declaration, so the document and the viewport exist
// before the panels that are given them.
Editor::Editor()
    : document(LoadToolScene()),
      room(MakeRoomPanel(document, viewport)),
      hierarchy(MakeHierarchyPanel(document, viewport)),
      messages(MakeMessagesPanel(document, viewport)) {
    for (const auto& [title, make] : kTabs) tabs.push_back({title, make(document, viewport)});
    document.tool.onSearchProgress = ShowProgressInTitle;
    SDL_SetEventFilter(HoldBackClosing, &askedToClose);
}

// The filter holds the address of this editor's flag, so it must not outlive the editor.
Editor::~Editor() { SDL_SetEventFilter(nullptr, nullptr); }

void Editor::BeforeEvents() {
    // Taking the flag and clearing it in one step answers several requests within a frame once,
    // and loses none that arrives meanwhile.
    if (!askedToClose.exchange(false)) return;
    document.Discarding([] { Engine::Current().Quit(); });
    // The question must be seen, even if the window was put away.
    if (document.doubt && Display::NativeWindow()) SDL_RestoreWindow(Display::NativeWindow());
}

void Editor::Describe() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    const float right = size.x - kRightWidth;
    FixedWindow("Room", {0, 0}, {kLeftWidth, kRoomHeight}, [&] { room->Show(); });
    FixedWindow("Hierarchy", {0, kRoomHeight}, {kLeftWidth, size.y}, [&] { hierarchy->Show(); });
    FixedWindow("Tools", {right, 0}, size, [&] { ShowTabs(); });
    FixedWindow("Messages", {kLeftWidth, size.y - kMessagesHeight}, {right, size.y},
                [&] { messages->Show(); });
    if (document.doubt) ShowDoubt();
    document.RefreshTiles();
    // The offset of the gap's middle from the window's, with y upwards: (310 - 390) / 2 = -40 and
    // 120 / 2 = 60 pixels.
    viewport.Update({(kLeftWidth - kRightWidth) / 2, kMessagesHeight / 2});
}

void Editor::ShowDoubt() {
    constexpr const char* kTitle = "Are you sure?";
    ImGui::OpenPopup(kTitle);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(kTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted(document.doubt->question.c_str());
    ImGui::Spacing();
    // The doubt is emptied before its step runs, so a new doubt raised by the step is kept.
    Fields::Action(document.doubt->agreement, [&] { std::exchange(document.doubt, {})->step(); });
    Fields::NextAction("Cancel", [&] { document.doubt.reset(); });
    if (ImGui::IsKeyPressed(SDL_SCANCODE_ESCAPE)) document.doubt.reset();
    if (!document.doubt) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

void Editor::ShowTabs() {
    if (!ImGui::BeginTabBar("Tabs")) return;
    for (const auto& [title, panel] : tabs) {
        // True for the open tab alone, so the other panels do not run. EndTabItem may only follow
        // a true result.
        if (!ImGui::BeginTabItem(title)) continue;
        panel->Show();
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

}  // namespace vantoro
