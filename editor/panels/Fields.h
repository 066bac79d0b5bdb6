#pragma once

#include <imgui.h>

#include <functional>
#include <string>

#include "engine/math/Vec.h"

/// The editor's controls. Those that edit a value return whether it changed.
namespace vantoro::Fields {

/// A button. What its action throws goes to the messages.
void Action(const char* label, const std::function<void()>& action);
/// The same, on the line of the control before it.
void NextAction(const char* label, const std::function<void()>& action);

// Numbers are dragged, or typed after a double click.
bool Edit(const char* label, float& value, float step = 0.01f);
bool Edit(const char* label, Vec3& value, float step = 0.01f);
bool Edit(const char* label, int& value);
bool Edit(const char* label, bool& value);
bool Edit(const char* label, std::string& value, const char* example = "");

/// A heading over what follows.
void Section(const char* title);

/// A drop-down list of an enumeration's first `count` values.
template <class Enum>
bool Choose(const char* label, Enum& value, int count) {
    if (!ImGui::BeginCombo(label, NameOf(value).c_str(), ImGuiComboFlags_HeightLarge)) return false;
    const Enum before = value;
    for (int number = 0; number < count; ++number) {
        const auto choice = static_cast<Enum>(number);
        if (ImGui::Selectable(NameOf(choice).c_str(), choice == before)) value = choice;
        if (choice == before) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
    return value != before;
}

}  // namespace vantoro::Fields
