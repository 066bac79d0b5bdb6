/*
 * Lets the player recolour the parts of the current vehicle. A part button chooses a slot, which
 * loads its colour into the picker and makes the part blink; picker moves then paint the slot, its
 * material and its swatch, and closing or pausing saves. The blink and the painting write the same
 * material, so a running blink is ended before any paint. init has to run before the panel opens,
 * as it fills the image lists that are indexed by slot.
 */
#include "screens/workshop/PaintPanelScript.h"

#include <algorithm>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/render/resources/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ColorPicker.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

// Written to both: the slot keeps the colour, the material shows it.
void Paint(MaterialColorNameStruct& slot, Color color) {
    slot.SetColor(color);
    slot.material->SetColor(slot.name, color);
}

}  // namespace

VehicleInfo& PaintPanelScript::Vehicle() {
    VehicleManager& catalogue = *GCtrl::instance->vehicleManager;
    // A negative index, for a model that is not found, falls back to the first vehicle.
    return catalogue.vehicleInfoArray.at(
        std::max(catalogue.GetVehicleModelIndexInArray(GCtrl::instance->CurrentVehicleModel), 0));
}

// Looked up afresh at each call, so it follows the current vehicle; at() throws for a slot that
// the vehicle lacks.
MaterialColorNameStruct& PaintPanelScript::ChosenSlot() const {
    return Vehicle().materialColorArray.at(currentMaterialColorChosen);
}

void PaintPanelScript::init() {
    // Sets the flag and tests its old value in one step, so a second call adds no handler or image
    // twice.
    if (std::exchange(initialized, true)) return;
    colorPicker->onValueChanged.Add(*this, [this](Color color) { ColorPickerChangedColor(color); });
    DefaultButton->onClick.Add(*this, [this] { DefaultButtonTouched(); });
    BackButton->onClick.Add([] { ScreenCtrl::instance->BackButtonTouched(); });
    SetMaterialColorParentChildren();
}

// Relies on the order of the children: in each button child 1 is the background and child 2 the
// foreground. The images are added in button order, so a slot number fits the buttons and both
// lists.
void PaintPanelScript::SetMaterialColorParentChildren() {
    for (int slot = 0; slot < MaterialColorParent->ChildCount(); ++slot) {
        const SceneObject& button = MaterialColorParent->Child(slot);
        button.Get<Button>()->onClick.Add(*this, [this, slot] { SetMaterialColoChosen(slot); });
        materialColorImageBackground.push_back(button.Child(1).Get<UiImage>());
        materialColorImageForeground.push_back(button.Child(2).Get<UiImage>());
    }
}

void PaintPanelScript::OnEnable() {
    CheckAndFinishBlinking();
    SetMaterialColorsBasedOnCurrentVehicle();
    SetStrings();
    // Each opening starts at the first slot; this also starts its blink and writes the heading.
    SetMaterialColoChosen(0);
    ScreenCtrl::instance->SelectButtonLater(BackButton);
}

void PaintPanelScript::OnDisable() {
    // Ended first, or the material could be left at a passing brightness.
    CheckAndFinishBlinking();
    if (GCtrl::instance) Global::Save(GCtrl::instance->global);
}

// The game may never come back to close the panel.
void PaintPanelScript::OnApplicationPause(bool paused) {
    if (paused) Global::Save(GCtrl::instance->global);
}

void PaintPanelScript::SetStrings() {
    SetUpper(HueText, L::hue);
    SetUpper(SaturationText, L::saturation);
    SetUpper(BrightnessText, L::brightness);
    SetUpper(DefaultButton->label, L::defaultStr);
}

void PaintPanelScript::SetMaterialColorsBasedOnCurrentVehicle() {
    const auto& slots = Vehicle().materialColorArray;
    const int needed = static_cast<int>(slots.size()), buttons = MaterialColorParent->ChildCount();
    if (buttons < needed) Log::Error("Not enough material color buttons. Have: {} need: {}", buttons, needed);
    // Runs over the buttons, so slots beyond the last button get none. With 5 buttons and 3 slots,
    // the last two buttons are hidden and skipped.
    for (int slot = 0; slot < buttons; ++slot) {
        SceneObject& button = MaterialColorParent->Child(slot);
        button.SetActive(slot < needed);
        if (slot >= needed) continue;
        materialColorImageForeground[slot]->shape.fill = slots[slot].color;
        button.Get<Button>()->label->SetText(GetBodyPartName(slots[slot].vehiclePaintPart));
    }
}

void PaintPanelScript::SetMaterialColoChosen(int chosenIndex) {
    currentMaterialColorChosen = chosenIndex;
    ApplyChosenMaterialColorIndex();
}

void PaintPanelScript::ApplyChosenMaterialColorIndex() {
    for (int slot = 0; slot < MaterialColorParent->ChildCount(); ++slot) {
        SetShown(slot == currentMaterialColorChosen, materialColorImageBackground[slot]);
        MaterialColorParent->Child(slot).Get<Button>()->chosen = slot == currentMaterialColorChosen;
    }
    // An index below 0 means that no slot is chosen: the picker is hidden and nothing blinks.
    SetShown(currentMaterialColorChosen >= 0, colorPicker);
    if (currentMaterialColorChosen >= 0) {
        const MaterialColorNameStruct& slot = ChosenSlot();
        colorPicker->SetCurrentColor(slot.color);
        // The temp fields hold a single blink, so the last one must restore its colour before the
        // next overwrites them.
        CheckAndFinishBlinking();
        blinkRoutine = StartRoutine(BlinkMaterialColorRoutine(slot.material, slot.color, slot.name));
    }
    SetTopTextString();
}

void PaintPanelScript::ColorPickerChangedColor(Color color) {
    // Must come before Paint, as ending the blink later would put the old colour over the new one.
    CheckAndFinishBlinking();
    Paint(ChosenSlot(), color);
    materialColorImageForeground[currentMaterialColorChosen]->shape.fill = color;
}

void PaintPanelScript::DefaultButtonTouched() {
    CheckAndFinishBlinking();
    for (MaterialColorNameStruct& slot : Vehicle().materialColorArray) Paint(slot, slot.defaultColor);
    if (currentMaterialColorChosen >= 0) colorPicker->SetCurrentColor(ChosenSlot().color);
    // Paint leaves the swatches alone, so they are refilled here.
    SetMaterialColorsBasedOnCurrentVehicle();
}

// The parameters are taken by value because the coroutine runs on over later frames, when
// references to the caller's data might no longer hold.
Routine PaintPanelScript::BlinkMaterialColorRoutine(std::shared_ptr<Material> material, Color initialColor,
                                                    std::string colorName) {
    // 16 radians per second for 0.785 s make about 12.56 radians, two full swings, so the pulse
    // ends close to its centre.
    constexpr float kSwing = 0.2f, kRadiansPerSecond = 16, kSeconds = 0.785f;
    tempMaterial = material;
    tempInitialColor = initialColor;
    tempColorName = colorName;
    // Raised once the temp fields are filled, since CheckAndFinishBlinking restores from them when
    // it sees the flag.
    needToFinishBlink = true;

    HsbColor pulsing = HsbColor::From(initialColor);
    // The band that the brightness swings through is always its full width and never passes full
    // brightness: a slot near full, or brighter than full, swings in the band just below it.
    float low = Clamp01(pulsing.b - kSwing);
    const float high = Clamp01(pulsing.b + kSwing);
    // Brightness 0.9 gives 0.7 to 1, which is too narrow, so low drops to 0.6 and the centre is
    // 0.8. Brightness 0.1 gives 0 to 0.3; low stays 0 and the centre of 0.2 lets it swing from 0
    // to 0.4. The 0.001 allows for rounding.
    if (high - low < 2 * kSwing - 0.001f && Approximately(high, 1)) low = high - 2 * kSwing;
    const float centre = low + kSwing;
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        pulsing.b = centre + kSwing * std::sin(kRadiansPerSecond * elapsed);
        material->SetColor(colorName, pulsing.ToColor());
        co_await NextFrame();
    }
    CheckAndFinishBlinking();
}

// Returns at once when no blink is pending, so callers need not check. The flag falls as it is
// read, which keeps a second call from bringing an outdated colour back.
void PaintPanelScript::CheckAndFinishBlinking() {
    if (!std::exchange(needToFinishBlink, false)) return;
    blinkRoutine.Stop();
    tempMaterial->SetColor(tempColorName, tempInitialColor);
}

void PaintPanelScript::SetTopTextString() {
    std::string text = Text::Upper(Vehicle().name);
    if (currentMaterialColorChosen >= 0) {
        const MaterialColorNameStruct& slot = ChosenSlot();
        text += " - " + GetBodyPartName(slot.vehiclePaintPart);
        // A part index below 0 is left out of the heading; an index of 2 adds a 2 after the part's
        // name.
        if (slot.vehiclePaintPartIndex >= 0) text += " " + std::to_string(slot.vehiclePaintPartIndex);
    }
    TopText->SetText(text);
}

std::string PaintPanelScript::GetBodyPartName(VehiclePaintPart vehiclePaintPart) {
    switch (vehiclePaintPart) {
        case VehiclePaintPart::Body: return Text::Upper(L::vehicleBody);
        case VehiclePaintPart::FrontLights: return Text::Upper(L::frontLights);
        case VehiclePaintPart::TailLights: return Text::Upper(L::tailLights);
        case VehiclePaintPart::Windows: return Text::Upper(L::windows);
    }
    // Each case above returns, so this is reached only by a part without a case; a new part needs
    // one here.
    throw NotImplementedError("vehiclePaintPart: " + NameOf(vehiclePaintPart));
}

}  // namespace vantoro
