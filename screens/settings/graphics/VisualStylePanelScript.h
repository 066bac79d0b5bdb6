/*
 * Declares the row that shows the current style's number and steps to its neighbours.
 */
#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

class Label;

/// Steps through the art styles.
class VisualStylePanelScript : public SettingsRow {
public:
    // The step goes on unchanged to the camera effects, with no limit applied here.
    void ChangeVisualStyle(int step);

    Ref<Label> VisualStyleText, VisualStyleValueText;
    Ref<Button> VisualStyleDecreaseButton, VisualStyleIncreaseButton;

    void Init() override;
    void SetStrings() override;
    void Refresh() override;
};

}  // namespace vantoro
