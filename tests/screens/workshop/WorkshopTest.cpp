/*
 * Buys, paints and drives vehicles from the main menu, and relaunches to see what was saved. A
 * painted part has two colours: the true one in the vehicle's colour array, and the one its
 * material shows, which departs from it while the part blinks. The paint tests turn on keeping
 * these apart, so that a blink cut short, by a pick, by leaving or by closing the window, never
 * ends up as the paint.
 */
#include <gmock/gmock.h>

#include "core/Toast.h"
#include "core/text/L.h"
#include "engine/platform/Platform.h"
#include "engine/render/resources/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ColorPicker.h"
#include "engine/ui/controls/Slider.h"
#include "screens/workshop/PaintPanelScript.h"
#include "screens/workshop/WorkshopPanelScript.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

class WorkshopTest : public GameFixture {
protected:
    WorkshopTest() { Launch(); }
    // Follows the index in the record, which browsing changes, so call it again after a step
    // rather than keep the reference.
    static VehicleInfo& Vehicle() {
        return Game().vehicleManager->vehicleInfoArray[Record().vehicleIndexChosen];
    }
    // The colour on the material now, blink included. The true colour is the color field of the
    // same slot.
    static Color Shown(int slot) { return Vehicle().materialColorArray[slot].material->GetColor("_Color"); }
    static void BrowseToTheOneForSale() {
        // The bound ends the search when the vehicle never comes up.
        for (int step = 0; step < 11 && Game().CurrentVehicleModel != VehicleModel::Cybertruck; ++step)
            Menus::Click("Previous");
    }
};

TEST_F(WorkshopTest, AVehicleIsBoughtOnlyWithEnoughDiamondsAndAfterTheQuestion) {
    BrowseToTheOneForSale();
    const int price = RoundToInt(Vehicle().priceInCredits);
    // One short of the price is the largest sum that must be refused; the exact price, set below,
    // must be enough.
    Record().d = price - 1;
    Menus::Click("Buy");
    EXPECT_EQ(Toast::Message(), "NOT ENOUGH DIAMONDS");

    Record().d = price;
    Menus::Click("Buy");
    PlayerInput::Tap(Key::Escape);
    RunFrames(2);
    // Escape has to answer the question with no, and must not reach the menu behind it, where it
    // could quit the game.
    EXPECT_FALSE(Record().cyberB || engine->Quitting());

    Menus::Click("Buy");
    Menus::Click("Yes");
    EXPECT_TRUE(Screens().workshopPanelScript->PaintButton->IsLive());
    Launch();
    // Exactly the price was taken, and the purchase was saved without leaving the screen in any
    // other way.
    EXPECT_EQ(Record().d, 0);
    Menus::StartInfiniteRun();
    EXPECT_EQ(Game().CurrentVehicleModel, VehicleModel::Cybertruck);
}

TEST_F(WorkshopTest, AVehicleThatIsNotOwnedCannotBeDriven) {
    BrowseToTheOneForSale();
    // Starts while the unowned vehicle is on show. The run must fall back to the first vehicle and
    // still get going.
    Menus::StartInfiniteRun();
    RunSeconds(2);
    EXPECT_EQ(Record().vehicleIndexChosen, 0);
    EXPECT_GT(Game().distanceTravelled, 5);
}

TEST_F(WorkshopTest, AColourPickedDuringTheFirstBlinkStaysAndIsSaved) {
    const Color factory = Shown(0);
    Menus::Click("Paint");
    // Opening the panel starts a blink of the first part at once, so its material already differs
    // from the paint.
    EXPECT_NE(Shown(0), factory);
    // The middle of the hue slider is a hue of 0.5. The click falls within the blink, whose end
    // must not bring the old colour back.
    PlayerInput::Click(PointOn(*Screens().paintPanelScript->colorPicker->hue.slider));
    RunSeconds(1);
    const Color picked = Vehicle().materialColorArray[0].color;
    EXPECT_NEAR(HsbColor::From(picked).h, 0.5f, 0.02f);
    EXPECT_EQ(Shown(0), picked);

    // Left in the middle of another part's blink.
    Screens().paintPanelScript->SetMaterialColoChosen(2);
    RunFrames(5);
    Menus::Click("Back");
    EXPECT_EQ(Shown(2), Vehicle().materialColorArray[2].color);

    Launch();
    // Compared in 8-bit channels, so that tiny differences of a saved float do not count.
    EXPECT_EQ(Color32::From(Shown(0)), Color32::From(picked));
    Menus::Click("Paint");
    Menus::Click("Default");
    RunSeconds(1);
    EXPECT_EQ(Shown(0), factory);

    // Left by closing the window.
    PlayerInput::CloseWindow();
    RunFrames();
    Launch();
    EXPECT_EQ(Color32::From(Shown(0)), Color32::From(factory));
}

TEST_F(WorkshopTest, ABlinkSwingsThroughItsBandAndEndsOnTheTrueColour) {
    // The band is 0.2 to either side of the brightness, whose middle is held between 0.2 and 0.8.
    // So 0.5 swings from 0.3 to 0.7, 0.1 from 0 to 0.4, and 2 from 0.6 to 1.
    struct Row {
        float brightness, low, high;
    };
    // Near full brightness and above it, the band lies just below full: no blink is over-bright.
    constexpr Row kRows[] = {{0.1f, 0, 0.4f}, {0.2f, 0, 0.4f}, {0.5f, 0.3f, 0.7f}, {0.8f, 0.6f, 1},
                             {0.9f, 0.6f, 1}, {1, 0.6f, 1},    {1.3f, 0.6f, 1},    {2, 0.6f, 1}};
    Menus::Click("Paint");
    // Lets the blink that opening the panel starts run out before another part is chosen.
    RunSeconds(1);
    PaintPanelScript& panel = *Screens().paintPanelScript;
    MaterialColorNameStruct& slot = Vehicle().materialColorArray[1];
    for (const Row& row : kRows) {
        const Color colour = HsbColor{0.6f, 0.5f, row.brightness}.ToColor();
        slot.SetColor(colour);
        panel.SetMaterialColoChosen(1);
        // Outside any brightness that can be shown, so the first frame replaces both.
        float least = 10, most = -10;
        for (int frame = 0; frame < 45; ++frame) {  // 0.75 s: two pulses, not yet the end.
            RunFrames();
            const float shown = HsbColor::From(Shown(1)).b;
            least = std::min(least, shown), most = std::max(most, shown);
        }
        RunFrames(5);
        EXPECT_NEAR(least, row.low, 0.005f) << row.brightness;
        EXPECT_NEAR(most, row.high, 0.005f) << row.brightness;
        // Exact even for a brightness of 2: the blink stays below full, but the paint itself is
        // not cut down.
        EXPECT_EQ(Shown(1), colour) << row.brightness;
    }
}

TEST_F(WorkshopTest, TheAboutScreenCopiesTheCreditsAndLogsALinkThatCannotOpen) {
    Launch({.video = Video::Offscreen});  // A clipboard needs video.
    Menus::Click("Info");
    Menus::Click("CopyCredits");
    EXPECT_THAT(Platform::Clipboard(), testing::HasSubstr("Vantoro contributors"));
    EXPECT_EQ(Toast::Message(), L::copiedToClipboard);
    Menus::Click("quelmar");
    EXPECT_TRUE(Logged("Could not open https://quelmar.example"));
    // The click throws when there is no such button to press, so this shows that the desktop does
    // not offer it.
    EXPECT_THROW(Menus::Click("Rate"), std::runtime_error);

    // Held by reference, because once its text changes it can no longer be found by it. The first
    // click must leave the text alone and the second must change it.
    const Label& studio = *FindLabel("Quelmar");
    for (const bool revealed : {false, true}) {
        PlayerInput::Click(PointOn(studio));
        RunFrames(2);
        EXPECT_EQ(studio.Text() != "Quelmar", revealed);
    }
    Menus::Click("Back");
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);
}

}  // namespace
}  // namespace vantoro
