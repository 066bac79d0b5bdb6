/*
 * Steps through the vehicle catalogue, puts the chosen entry on show as the live vehicle, and
 * sells those not yet owned for the balance in the record. The current index decides which name,
 * price and model are read; changing it also updates the record and the live vehicle before the
 * panel is redrawn. A purchase goes from the buy button to a question, and from its yes button to
 * the ownership flag, the balance and the save.
 */
#include "screens/workshop/WorkshopPanelScript.h"

#include <algorithm>

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "services/analytics/Analytics.h"
#include "services/games/Achievements.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

constexpr float kFocusDelay = 0.5f;  // Seconds.

GCtrl& Game() { return *GCtrl::instance; }

/// `role` names the model in the error for one that does not exist.
bool& OwnedFlag(VehicleModel model, const char* role) {
    // The test relies on the order of the enumerators: a model placed before Blade or after Dusk
    // throws here, before its flag is looked up.
    if (model < VehicleModel::Blade || model > VehicleModel::Dusk)
        throw NotImplementedError(role + NameOf(model));
    return Game().global->Owned(model);
}

}  // namespace

void WorkshopPanelScript::OnFirstFrame() {
    BackButton->onClick.Add([] { ScreenCtrl::instance->BackButtonTouched(); });
    PaintButton->onClick.Add(PaintButtonTouched);
    BuyWithCreditsButton->onClick.Add(*this, [this] { BuyWithCreditsButtonTouched(); });
    YesButton->onClick.Add(*this, [this] { AreYouSureYesButtonTouched(); });
    CancelButton->onClick.Add(*this, [this] { AreYouSureCancelButtonTouched(); });
}

void WorkshopPanelScript::OnEnable() {
    SetStrings();
    // A negative result becomes 0, the first entry, because Previewed() reads the array with at(),
    // which throws on an index out of range.
    currentVehicleIndex =
        std::max(Game().vehicleManager->GetVehicleModelIndexInArray(Game().CurrentVehicleModel), 0);
    SetTopText();
    SetButtons();
    // Closes a question that was still open when the panel was last disabled.
    AreYouSurePanel->SetActive(false);

    // The panel can also be enabled under another screen; the focus is then left where it is.
    const bool alone = ScreenCtrl::instance->CurrentScreen() == ScreenType::WorkshopScreen;
    SetShown(alone, BackButton);
    balanceText->GetObject().Parent()->SetActive(alone);
    if (alone) ScreenCtrl::instance->SelectButtonLater(NextButton);
}

void WorkshopPanelScript::SetStrings() {
    SetUpper(AreYouSureText, L::areYouSure);
    SetUpper(YesButton->label, L::yes);
    SetUpper(CancelButton->label, L::cancel);
    SetUpper(PaintButton->label, L::paint);
}

const VehicleInfo& WorkshopPanelScript::Previewed() const {
    return Game().vehicleManager->vehicleInfoArray.at(currentVehicleIndex);
}

int WorkshopPanelScript::Price() const { return RoundToInt(Previewed().priceInCredits); }

void WorkshopPanelScript::SetTopText() { SetUpper(topText, Previewed().name); }

void WorkshopPanelScript::SetButtons() {
    // Ownership is read from the live model but the price from the previewed entry, so both must
    // be up to date before this runs. SetCurrentVehicleIndex() sees to that.
    const bool owned = OwnedFlag(Game().CurrentVehicleModel, "CurrentVehicleModel: ");
    BuyWithCreditsButton->label->SetText(std::to_string(Price()));
    balanceText->SetText(std::to_string(Game().global->d));
    SetShown(!owned, BuyWithCreditsButton);
    SetShown(owned, PaintButton);
    SetShown(true, NextButton, PrevButton);
}

void WorkshopPanelScript::SetCurrentVehicleIndex(int index) {
    const int count = static_cast<int>(Game().vehicleManager->vehicleInfoArray.size());
    // Adding the count keeps a step back from the first entry out of the negatives: with 5
    // entries, -1 becomes 4 and 5 becomes 0.
    Game().global->vehicleIndexChosen = currentVehicleIndex = (index + count) % count;
    Game().CurrentVehicleModel = Previewed().vehicleModel;
    Game().SetUpVehicle();
    SetTopText();
    SetButtons();
}

void WorkshopPanelScript::CheckCurrentVehicle() {
    if (!VehicleIsB(Previewed().vehicleModel)) SetCurrentVehicleIndex(0);
}

bool WorkshopPanelScript::VehicleIsB(VehicleModel vehicleModel) {
    return OwnedFlag(vehicleModel, "vehicleModel: ");
}

void WorkshopPanelScript::BuyWithCreditsButtonTouched() {
    // A balance equal to the price is enough to reach the question.
    if (Game().global->d < Price()) return Toast::Show(Text::Upper(L::notEnoughFunds));
    purchaseText->SetText(Text::Upper(Previewed().name) + " - " + std::to_string(Price()));
    AreYouSurePanel->SetActive(true);
    ScreenCtrl::instance->SelectButtonLaterTime(YesButton, kFocusDelay);
    // With these hidden, the previewed vehicle cannot be changed through them while the question
    // names it and its price. CloseQuestion() brings them back by way of SetButtons().
    SetShown(false, NextButton, PrevButton, BuyWithCreditsButton);
}

void WorkshopPanelScript::AreYouSureYesButtonTouched() {
    // The balance is compared again at the moment of payment. If it falls short, the question
    // closes with nothing bought.
    if (Game().global->d >= Price()) MakeVehicleBoughtForInGameMoney(Previewed().vehicleModel, Price());
    CloseQuestion(NextButton);
}

void WorkshopPanelScript::AreYouSureCancelButtonTouched() { CloseQuestion(BuyWithCreditsButton); }

// The yes button passes NextButton, as a purchase hides the buy button; a cancel returns the focus
// to the buy button.
void WorkshopPanelScript::CloseQuestion(const Ref<Button>& focusAfterwards) {
    AreYouSurePanel->SetActive(false);
    ScreenCtrl::instance->SelectButtonLaterTime(focusAfterwards, kFocusDelay);
    SetButtons();
}

void WorkshopPanelScript::MakeVehicleBoughtForInGameMoney(VehicleModel currentVehicleModel,
                                                          int currentVehiclePrice) {
    // A reference into the record, so setting it changes what is saved below. A vehicle already
    // owned returns before any payment, and a repeated call costs nothing.
    bool& owned = OwnedFlag(currentVehicleModel, "currentVehicleModel: ");
    if (owned) return;
    owned = true;
    AddSaturating(Game().global->d, -currentVehiclePrice);
    ScreenCtrl::instance->SetDiamondsButtonText();
    Analytics::gaLogEvent("Buy vehicle with in-game: ", NameOf(currentVehicleModel), 1);
    // Saved after both changes, so that the flag and the payment go into the record together: a
    // price of 300 turns a balance of 1000 into 700.
    Global::Save(Game().global);
    Achievements::CheckAchievements();
}

void WorkshopPanelScript::PaintButtonTouched() {
    ScreenCtrl::instance->SetCurrentScreen(ScreenType::PaintScreen);
}

}  // namespace vantoro
