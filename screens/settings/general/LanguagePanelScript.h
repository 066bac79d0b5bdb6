#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

enum class Language;

/// The seven languages, each named in itself.
class LanguagePanelScript : public SettingsRow {
public:
    void LanguageButtonTouched(Language language);

    void Init() override;
    void Refresh() override;
};

}  // namespace vantoro
