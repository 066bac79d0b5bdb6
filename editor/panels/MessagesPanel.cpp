/*
 * Keeps the latest log messages and shows them coloured by level, below two opening hints on how
 * to use the view. A listener on the log fills the list, and drawing only reads it, apart from
 * clearing the flag for news.
 */
#include <deque>

#include "editor/RoomDocument.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "engine/base/Log.h"

namespace vantoro {
namespace {

using namespace Fields;

// At the limit each new message pushes out the oldest, the opening hints first.
constexpr std::size_t kMostLines = 200;

/// The log: what the operations report, and why one failed.
class MessagesPanel : public Panel, Object {
public:
    MessagesPanel(RoomDocument& document, Viewport& viewport) : Panel(document, viewport) {
        lines.push_back(
            {LogLevel::Info, "Drag to orbit, right-drag to pan, wheel to zoom, click to select."});
        lines.push_back(
            {LogLevel::Info, "A square is one tile. The x axis is red, y (up) green and z blue."});
        Log::Written().Add(*this, [this](LogLevel level, std::string_view text) {
            // The listener gets only a view of the text, so the line keeps its own copy.
            lines.push_back({level, std::string(text)});
            if (lines.size() > kMostLines) lines.pop_front();
            hasNews = true;
        });
    }

    void Show() override {
        ImGui::PushTextWrapPos();
        for (const auto& [level, text] : lines) ImGui::TextColored(ColorOf(level), "%s", text.c_str());
        ImGui::PopTextWrapPos();
        // Scrolls to the end once after news, so that one can scroll back and read in between. It
        // comes after the lines because it aims at the place reached so far.
        if (std::exchange(hasNews, false)) ImGui::SetScrollHereY(1);
    }

private:
    static ImVec4 ColorOf(LogLevel level) {
        if (level == LogLevel::Info) return {0.8f, 0.85f, 0.9f, 1};
        return level == LogLevel::Warning ? ImVec4(1, 0.8f, 0.3f, 1) : ImVec4(1, 0.4f, 0.4f, 1);
    }

    std::deque<std::pair<LogLevel, std::string>> lines;
    bool hasNews = false;
};

}  // namespace

std::unique_ptr<Panel> MakeMessagesPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<MessagesPanel>(document, viewport);
}

}  // namespace vantoro
