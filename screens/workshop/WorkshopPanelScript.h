#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;
enum class VehicleModel;
struct VehicleInfo;

/// Browses and sells the vehicles. The one on show is the live one, and the chosen one.
class WorkshopPanelScript : public Component {
public:
    int CurrentVehicleIndex() const { return currentVehicleIndex; }
    /// One step past either end of the catalogue leads to the other.
    void SetCurrentVehicleIndex(int index);
    void NavigateButtonTouched(int step) { SetCurrentVehicleIndex(currentVehicleIndex + step); }
    /// A vehicle that is only being looked at gives way to the first of the catalogue.
    void CheckCurrentVehicle();
    static bool VehicleIsB(VehicleModel vehicleModel);

    void BuyWithCreditsButtonTouched();
    void AreYouSureYesButtonTouched();
    void AreYouSureCancelButtonTouched();
    static void MakeVehicleBoughtForInGameMoney(VehicleModel currentVehicleModel, int currentVehiclePrice);
    static void PaintButtonTouched();

    void SetButtons();
    void SetTopText();
    void SetStrings();

    Ref<Label> topText;
    Ref<Button> NextButton, PrevButton, BuyWithCreditsButton, PaintButton;
    Ref<SceneObject> AreYouSurePanel;
    Ref<Label> AreYouSureText, purchaseText;
    Ref<Button> YesButton, CancelButton;
    /// These show only on the workshop's own screen: the main menu has its own.
    Ref<Button> BackButton;
    Ref<Label> balanceText;

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    const VehicleInfo& Previewed() const;
    int Price() const;
    void CloseQuestion(const Ref<Button>& focusAfterwards);

    int currentVehicleIndex = 0;
};

}  // namespace vantoro
