/*
 * Gives the settings rows their common start and helpers. On its first frame a row binds its
 * controls, sets its texts and then shows the record. The game controller and the settings panel's
 * instance must exist before a row uses Record() or Settings(), as both dereference them
 * unchecked.
 */
#include "screens/settings/SettingsRow.h"

#include "core/GCtrl.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

void SettingsRow::OnFirstFrame() {
    Init();
    SetStrings();
    Refresh();
}

Global& SettingsRow::Record() { return *GCtrl::instance->global; }

SettingsPanelScript& SettingsRow::Settings() { return *SettingsPanelScript::instance; }

void SettingsRow::Bind(const Ref<Button>& button, std::function<void()> handler) const {
    button->onClick.Add(*this, std::move(handler));
}

void SettingsRow::SetUpper(const Ref<Label>& label, std::string_view text) {
    label->SetText(Text::Upper(text));
}

void SettingsRow::SetUpper(const Ref<Button>& button, std::string_view text) {
    SetUpper(button->label, text);
}

void SettingsRow::SetPercent(const Ref<Label>& label, float share) {
    // Rounded rather than cut off: 0.256 gives 26%.
    label->SetText(std::to_string(RoundToInt(share * 100)) + "%");
}

}  // namespace vantoro
