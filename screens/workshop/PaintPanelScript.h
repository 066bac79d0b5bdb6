#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class ColorPicker;
class Label;
class Material;
class UiImage;
enum class VehiclePaintPart;
struct MaterialColorNameStruct;
struct VehicleInfo;

/// Recolours the live vehicle, part by part. The paint is saved when the panel closes.
class PaintPanelScript : public Component {
public:
    void init();
    void SetMaterialColorParentChildren();
    void SetMaterialColorsBasedOnCurrentVehicle();
    /// A negative index chooses no slot.
    void SetMaterialColoChosen(int chosenIndex);
    void ApplyChosenMaterialColorIndex();
    void ColorPickerChangedColor(Color color);
    void DefaultButtonTouched();

    /// Ends a running blink, and gives its material the true colour back.
    void CheckAndFinishBlinking();
    /// Shows which part is meant by pulsing its brightness twice.
    Routine BlinkMaterialColorRoutine(std::shared_ptr<Material> material, Color initialColor,
                                      std::string colorName);

    void SetTopTextString();
    static std::string GetBodyPartName(VehiclePaintPart vehiclePaintPart);
    void SetStrings();

    Ref<Button> DefaultButton, BackButton;
    Ref<Label> TopText, HueText, SaturationText, BrightnessText;
    Ref<ColorPicker> colorPicker;
    /// Its children are the slots' buttons. Of each, child 1 is the marker of choice and child 2 the swatch.
    Ref<SceneObject> MaterialColorParent;

    void OnCreate() override { init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    static VehicleInfo& Vehicle();
    MaterialColorNameStruct& ChosenSlot() const;

    std::vector<Ref<UiImage>> materialColorImageBackground, materialColorImageForeground;
    int currentMaterialColorChosen = 0;
    bool initialized = false;

    RoutineId blinkRoutine;
    bool needToFinishBlink = false;
    std::shared_ptr<Material> tempMaterial;
    Color tempInitialColor;
    std::string tempColorName;
};

}  // namespace vantoro
