#pragma once

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <variant>

#include "editor/Editor.h"
#include "engine/platform/Display.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerInput.h"

namespace vantoro {

/// The real editor, worked with the mouse and the keys through SDL's event queue.
class EditorFixture : public EngineFixture {
protected:
    /// A control: its window's title, then each label or number that ImGui hashes into its id.
    using Path = std::vector<std::variant<const char*, int>>;

    EditorFixture() { Open(Video::None); }

    /// The editor's engine, as its program makes it, with the video given.
    void Open(Video video) {
        EngineOptions options = Editor::Options();
        options.video = video;
        Restart(options);
        editor = &Editor::Start();
        RunFrames(2);
    }

    RoomDocument& Document() const { return editor->document; }

    void Click(const Path& path) { ClickAt(Find(path)); }
    /// Opens a tab of the tools, and clicks a control there.
    void Press(const char* tab, const char* label) {
        Click({"Tools", "Tabs", tab});
        Click({"Tools", "Tabs", tab, label});
    }
    void Choose(const Path& list, const char* item) {
        const Vec2 place = Find(list);
        ClickAt(place);
        PlayerInput::MoveMouse(place - Vec2{0, 40});
        PlayerInput::TurnWheel(20);  // To the top of the list.
        RunFrames(3);
        Click({"##Combo_00", item});
    }
    /// Replaces a text or a number.
    void Type(const Path& path, const std::string& text) {
        PlayerInput::Press(Key::LeftControl);
        Click(path);
        PlayerInput::Tap(Key::A);
        RunFrames(2);
        PlayerInput::Release(Key::LeftControl);
        for (const char letter : text) {
            SDL_Event event{.text = {.type = SDL_TEXTINPUT, .text = {letter}}};
            SDL_PushEvent(&event);
        }
        RunFrames(2);
        PlayerInput::Tap(Key::Enter);
        RunFrames(2);
    }

    void ClickAt(Vec2 point) {
        PlayerInput::MoveMouse(point);
        RunSeconds(0.4f);  // Or two clicks would be a double click.
        PlayerInput::Click(point);
        RunFrames(4);
    }

    Editor* editor;

private:
    /// Moves the pointer over the control's window until the control lights up.
    Vec2 Find(const Path& path) {
        const ImGuiWindow* window = ImGui::FindWindowByName(std::get<const char*>(path.front()));
        ImGuiID id = window->ID;
        for (const auto& step : std::span(path).subspan(1))
            id = step.index() == 0 ? ImHashStr(std::get<0>(step), 0, id)
                                   : ImHashData(&std::get<1>(step), sizeof(int), id);

        const ImRect area = window->Rect();
        for (float y = area.Min.y + 4; y < area.Max.y; y += 12)
            for (float x = area.Min.x + 15; x < area.Max.x; x += 35) {
                const Vec2 point{x, static_cast<float>(Display::Height()) - y};
                PlayerInput::MoveMouse(point);
                RunFrames();
                if (ImGui::GetCurrentContext()->HoveredId == id) return point;
            }
        throw std::runtime_error("There is no control named " +
                                 std::string(std::get<const char*>(path.back())));
    }
};

}  // namespace vantoro
