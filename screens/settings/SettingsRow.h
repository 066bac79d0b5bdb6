#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Global;
class Label;
class SettingsPanelScript;

/// One row of the settings screen. It changes the record and applies the change at once, but never saves.
class SettingsRow : public Component {
public:
    /// Binds its controls, before its first frame.
    virtual void Init() = 0;
    /// Shows what the record holds.
    virtual void Refresh() {}
    virtual void SetStrings() {}

    void OnFirstFrame() override;

protected:
    static Global& Record();
    static SettingsPanelScript& Settings();
    /// Adds a click handler that lasts as long as this row.
    void Bind(const Ref<Button>& button, std::function<void()> handler) const;
    static void SetUpper(const Ref<Label>& label, std::string_view text);
    static void SetUpper(const Ref<Button>& button, std::string_view text);
    static void SetPercent(const Ref<Label>& label, float share);
};

}  // namespace vantoro
