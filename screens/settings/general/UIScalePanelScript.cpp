/*
 * Turns whole slider positions into the record's interface scale, 0 to 1. The buttons move the
 * slider with SetValue, so its onValueChanged is the one way into SetScale; Refresh sets it
 * silently and rescales nothing.
 */
#include "screens/settings/general/UIScalePanelScript.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

void UIScalePanelScript::Init() {
    UIScaleSlider->wholeNumbers = true;
    // Ten steps give positions 0 to 9, and position 3 is stored as 3 / 9, about 0.33.
    UIScaleSlider->maxValue = static_cast<float>(numberOfSteps - 1);
    UIScaleSlider->onValueChanged.Add(*this,
                                      [this](float value) { SetScale(value / UIScaleSlider->maxValue); });
    Bind(UIScaleDecreaseButton, [this] { UIScaleSlider->SetValue(UIScaleSlider->Value() - 1); });
    Bind(UIScaleIncreaseButton, [this] { UIScaleSlider->SetValue(UIScaleSlider->Value() + 1); });
}

/// Scrolls so that this row stays under the finger while everything changes size.
void UIScalePanelScript::SetScale(float scale) {
    const UiRect& slider = UIScaleSlider->Rect();
    // Must be taken before the rescale moves the row.
    const float before = slider.ScreenArea().Centre().y;
    Record().uiScale = scale;
    GCtrl::instance->SetUIScale();
    const float drop = before - slider.ScreenArea().Centre().y;
    ScrollView& list = *Settings().scrollView;
    // The drop is in screen pixels and the offset in interface units: 30 pixels at 2 per unit
    // scroll by 15.
    list.SetOffset(list.Offset() + drop / slider.placement.pixelsPerUnit);
}

void UIScalePanelScript::Refresh() {
    UIScaleSlider->SetValueSilently(Record().uiScale * UIScaleSlider->maxValue);
}

void UIScalePanelScript::SetStrings() { SetUpper(UIScaleText, L::uiSize); }

}  // namespace vantoro
