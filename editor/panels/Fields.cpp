/*
 * Wraps ImGui's controls for the panels, so that they share one look and one way of handling
 * errors: a button's action runs at once, inside the frame, and an exception from it ends as a
 * message.
 */
#include "editor/panels/Fields.h"

#include <imgui_stdlib.h>

#include "engine/base/Log.h"

namespace vantoro::Fields {

void Action(const char* label, const std::function<void()>& action) {
    if (!ImGui::Button(label)) return;
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());  // Even a file that would stop the game must not stop the editor.
    }
}

void NextAction(const char* label, const std::function<void()>& action) {
    ImGui::SameLine();
    Action(label, action);
}

bool Edit(const char* label, float& value, float step) { return ImGui::DragFloat(label, &value, step); }

bool Edit(const char* label, Vec3& value, float step) {
    float parts[] = {value.x, value.y, value.z};
    // The two zeros mean no limits. A step of 0.01 shows three decimals, one of 0.5 a single one.
    if (!ImGui::DragFloat3(label, parts, step, 0, 0, step < 0.1f ? "%.3f" : "%.1f")) return false;
    value = {parts[0], parts[1], parts[2]};
    return true;
}

bool Edit(const char* label, int& value) { return ImGui::DragInt(label, &value, 0.2f); }

bool Edit(const char* label, bool& value) { return ImGui::Checkbox(label, &value); }

bool Edit(const char* label, std::string& value, const char* example) {
    return ImGui::InputTextWithHint(label, example, &value);
}

void Section(const char* title) {
    ImGui::Spacing();
    // The title goes through "%s", so a percent sign in it is not read as a format.
    ImGui::TextColored({0.45f, 0.8f, 1, 1}, "%s", title);
    ImGui::Separator();
}

}  // namespace vantoro::Fields
