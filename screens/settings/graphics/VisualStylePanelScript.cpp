/*
 * Passes steps of -1 or 1 to the CameraEffectsScript, then shows the place reached among the
 * styles. The row never writes visualStyleIndex itself and only reads it from the record.
 */
#include "screens/settings/graphics/VisualStylePanelScript.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/ui/Label.h"
#include "presentation/styles/CameraEffectsScript.h"

namespace vantoro {

void VisualStylePanelScript::Init() {
    Bind(VisualStyleDecreaseButton, [this] { ChangeVisualStyle(-1); });
    Bind(VisualStyleIncreaseButton, [this] { ChangeVisualStyle(1); });
}

void VisualStylePanelScript::SetStrings() { SetUpper(VisualStyleText, L::visualStyle); }

void VisualStylePanelScript::Refresh() {
    const int count = GCtrl::instance->cameraEffectsScript->VisualStyleCount();
    // The index counts from 0 but the label from 1: index 0 of 5 reads 1/5.
    VisualStyleValueText->SetText(std::to_string(Record().visualStyleIndex + 1) + "/" +
                                  std::to_string(count));
}

void VisualStylePanelScript::ChangeVisualStyle(int step) {
    GCtrl::instance->cameraEffectsScript->IncrementArtStyleIndex(step);
    Refresh();
}

}  // namespace vantoro
