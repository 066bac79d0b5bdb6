#pragma once

#include <string>
#include <string_view>

#include "core/GameMode.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace vantoro {

/// Shows or hides the objects of these components.
template <class... Components>
void SetShown(bool shown, const Components&... components) {
    (components->GetObject().SetActive(shown), ...);
}

/// The interface writes its texts in capitals.
inline void SetUpper(const Ref<Label>& label, std::string_view text) { label->SetText(Text::Upper(text)); }

/// In the player's language. Throws NotImplementedError for a value that has no name.
const std::string& DifficultyText(InitialDifficulty difficulty);

inline constexpr InitialDifficulty kDifficulties[] = {InitialDifficulty::Normal, InitialDifficulty::Hard,
                                                      InitialDifficulty::Extreme};

}  // namespace vantoro
