/*
 * Changes the camera zoom from a slider and two step buttons. Both routes end in SetZoom, which
 * limits the value, stores it, passes it to the camera rig and redraws the row.
 */
#include "screens/settings/controls/CameraZoomPanelScript.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/ui/controls/Slider.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/music/MusicManager.h"

namespace vantoro {

void CameraZoomPanelScript::Init() {
    CameraZoomSlider->keyStep = CameraZoomChangeStep;
    CameraZoomSlider->onValueChanged.Add(*this, [this](float zoom) { SetZoom(zoom); });
    Bind(CameraZoomDecreaseButton, [this] { Step(-1); });
    Bind(CameraZoomIncreaseButton, [this] { Step(1); });
}

void CameraZoomPanelScript::Refresh() {
    // Silent because SetZoom ends in this method: a notifying change would run the slider's
    // handler and so SetZoom again.
    CameraZoomSlider->SetValueSilently(Record().cameraZoom);
    SetPercent(CameraZoomSliderText, Record().cameraZoom);
}

void CameraZoomPanelScript::SetStrings() { SetUpper(CameraZoomText, L::cameraDistance); }

void CameraZoomPanelScript::Step(float direction) {
    MusicManager::PlayClick();
    // Steps may overshoot, since SetZoom clamps: 0.98 plus 0.05 is 1.03 and is stored as 1.
    SetZoom(Record().cameraZoom + direction * CameraZoomChangeStep);
}

void CameraZoomPanelScript::SetZoom(float zoom) {
    Record().cameraZoom = Clamp01(zoom);
    GCtrl::instance->cameraRigController->SetZoomValueNormalizedAndModifyWithCurve(Record().cameraZoom);
    Refresh();
}

}  // namespace vantoro
