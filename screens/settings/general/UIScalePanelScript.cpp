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
    UIScaleSlider->maxValue = static_cast<float>(numberOfSteps - 1);
    UIScaleSlider->onValueChanged.Add(*this, [this](float value) {
        Record().uiScale = value / UIScaleSlider->maxValue;
        GCtrl::instance->SetUIScale();
        Settings().scrollView->Reveal(UIScaleSlider->Rect());
    });
    Bind(UIScaleDecreaseButton, [this] { UIScaleSlider->SetValue(UIScaleSlider->Value() - 1); });
    Bind(UIScaleIncreaseButton, [this] { UIScaleSlider->SetValue(UIScaleSlider->Value() + 1); });
}

void UIScalePanelScript::Refresh() {
    UIScaleSlider->SetValueSilently(Record().uiScale * UIScaleSlider->maxValue);
}

void UIScalePanelScript::SetStrings() { SetUpper(UIScaleText, L::uiSize); }

}  // namespace vantoro
