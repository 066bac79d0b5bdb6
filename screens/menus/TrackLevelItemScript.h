#pragma once

#include "core/GameMode.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// One row of the level list.
class TrackLevelItemScript : public Component {
public:
    void SetStrings();
    /// Hidden unless the time is positive.
    void SetBestTimeText(float time);
    /// Marks the completed difficulties, and locks each one whose predecessor is not completed.
    void ShowProgress(int chapter, int level);
    Button& ButtonOf(InitialDifficulty difficulty) const;

    Ref<Label> LevelText, BestTimeText;
    /// A button's icon is its padlock.
    Ref<Button> NormalButton, HardButton, ExtremeButton;
};

}  // namespace vantoro
