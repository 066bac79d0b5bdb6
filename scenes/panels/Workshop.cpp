/*
 * Builds the workshop, where cars are browsed and bought, and the paint screen, where a slot's
 * colour is picked. BuildWorkshop assembles the browser, the purchase question and the balance,
 * and also puts the button that opens the workshop on the main menu. BuildPaint makes a row of
 * slot buttons above a colour picker. Both hand their widgets to a script on the screen, and the
 * scripts go to ScreenCtrl.
 */
#include "engine/ui/controls/ColorPicker.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/workshop/PaintPanelScript.h"
#include "screens/workshop/WorkshopPanelScript.h"

namespace vantoro {
namespace {

using namespace Metrics;
using namespace Widgets;

constexpr float kBrowserWidth = 440, kSideWidth = 200, kCompactHeight = 68;
constexpr int kPaintSlots = 4;

// The object must already have a LayoutGroup, as the result of Get is used unchecked.
void Tighten(Parent row, Vec2 padding, float spacing) {
    auto& group = *row.object.Get<LayoutGroup>();
    group.padding = padding;
    group.spacing = spacing;
}

/// Stands to the right of the browser.
Button& SideButton(UiRect& screen, const char* name, const char* icon) {
    // Offsets are measured from the bottom centre to the button's middle: (440 + 200) / 2 is 320,
    // plus the gap. The browser ends at 220 and the button begins at 220 plus the gap, so changing
    // either width keeps them apart.
    Button& button = TextButton(screen, name, icon);
    button.Rect()
        .Place(Anchor::kBottom, {(kBrowserWidth + kSideWidth) / 2 + kGap, kWorkshopBarY})
        .Sized(kSideWidth, kControlHeight);
    Tighten(button, {14, 0}, 8);
    button.icon->Rect().Sized(30, 30);
    button.label->fontSize = 26;
    button.label->wrap = false;
    return button;
}

void BuildBrowser(UiRect& screen, WorkshopPanelScript& script) {
    UiRect& browser = Plate(screen, "Browser")
                          .Place(Anchor::kBottom, {0, kWorkshopBarY})
                          .Sized(kBrowserWidth, kControlHeight);
    Tighten(browser, {}, 8);
    browser.GetObject().Get<UiImage>()->shape.fill = Palette::kNight.WithAlpha(0.75f);
    script.PrevButton = IconButton(browser, "Previous", "prev");
    script.topText = Line(browser, "Name", "", 36);
    script.topText->bold = true;
    script.topText->letterSpacing = 0.08f;
    script.topText->Rect().Grow();
    script.NextButton = IconButton(browser, "Next", "next");
    // The argument is the step through the list, -1 for back and 1 for forward.
    script.PrevButton->onClick.Add(script, [&script] { script.NavigateButtonTouched(-1); });
    script.NextButton->onClick.Add(script, [&script] { script.NavigateButtonTouched(1); });
    // Paint and Buy take exactly the same place, so they would overlap if both were visible.
    script.PaintButton = SideButton(screen, "Paint", "paint");
    script.BuyWithCreditsButton = SideButton(screen, "Buy", "diamond");
}

void BuildQuestion(UiRect& screen, WorkshopPanelScript& script) {
    // A child of the workshop screen, so it goes away with it, and modal, so the browser cannot be
    // used while the question is open.
    UiRect& question = Screen(screen, "Question", false);
    MakeModal(question);
    script.AreYouSurePanel = question.GetObject();
    UiRect& panel = Panel(question, "Panel", kDialogWidth);
    script.AreYouSureText = Title(panel, "Title");
    UiRect& purchase = Row(panel, "Purchase");
    script.purchaseText = Line(purchase, "Text", "", 36);
    Icon(purchase, "diamond", 34);
    Space(panel);
    UiRect& answers = Grid(panel, "Answers", 2);
    script.CancelButton = TextButton(answers, "Cancel", "close");
    script.YesButton = PrimaryButton(answers, "Yes", "check");
}

/// The part's name, over a bar of its colour.
void BuildSlotButton(UiRect& slots) {
    // No reference to the slot's parts is kept here. They can be reached only through the parent
    // given to the script, so the names and order of the children matter.
    Button& button = TextButton(slots, "Slot");
    button.GetObject().Get<LayoutGroup>()->flow = Flow::Column;
    Tighten(button, {16, 10}, 4);
    button.Rect().minSize.y = kCompactHeight;
    button.label->fontSize = 22;
    button.label->wrap = false;

    UiRect& marker = Fill(button, "Marker", Palette::kAccent).Rect().Place(Anchor::kTop).Sized(64, 4);
    // Keeps the marker pinned to the top edge; otherwise the column would lay it out as one more
    // item and push the label down.
    marker.ignoreLayout = true;
    UiImage& swatch = Fill(button, "Swatch", kWhite);
    swatch.shape = {.border = kWhite.WithAlpha(0.6f), .borderWidth = 1.5f, .chamfer = 6};
    swatch.Rect().Sized(0, 18);
}

}  // namespace

void BuildWorkshop(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = Screen(parent, "Workshop", false);
    auto& script = screen.GetObject().Add<WorkshopPanelScript>();
    screens.workshopPanelScript = script;
    screens.workshopScreenPanelCanvasGroup = screen.GetObject().GetOrAdd<CanvasGroup>();

    script.BackButton = IconButton(screen, "Back", "back");
    script.BackButton->Rect().Place(Anchor::kTopLeft, {kMargin, -kMargin});
    UiRect& balance =
        Row(screen, "Balance").Place(Anchor::kTopRight, {-2 * kMargin, -kMargin}).Sized(0, kControlHeight);
    Icon(balance, "diamond");
    script.balanceText = Readout(balance, "Number", 40);
    BuildBrowser(screen, script);
    BuildQuestion(screen, script);

    // Goes on the main menu, not on this screen, so BuildMainMenu must already have stored the
    // canvas group that is dereferenced here.
    Button& open = IconButton(*screens.mainMenuPanelCanvasGroup, "OpenWorkshop", "car");
    // Mirrors SideButton on the left, as far from the middle as half the browser, half a control
    // and the gap.
    open.Rect().Place(Anchor::kBottom, {-(kBrowserWidth + kControlHeight) / 2 - kGap, kWorkshopBarY});
    Bound(open, screens, &ScreenCtrl::WorkshopButtonTouched);
}

void BuildPaint(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = Screen(parent, "PaintScreen", false);
    auto& script = screen.GetObject().Add<PaintPanelScript>();
    screens.paintPanelScript = script;

    UiRect& panel = Panel(screen, "Panel").Place(Anchor::kBottom, {0, kMargin});
    Tighten(panel, {24, 20}, 8);
    UiRect& header = Row(panel, "Header");
    script.BackButton = IconButton(header, "Back", "back", kCompactHeight);
    script.TopText = Title(header, "Title");
    script.TopText->fontSize = 32;
    // With no width of its own, the title grows to fill what the back and default buttons leave.
    script.TopText->Rect().Sized(0, kCompactHeight).Grow();
    script.DefaultButton = TextButton(header, "Default");
    script.DefaultButton->Rect().Sized(kSideWidth, kCompactHeight);
    script.DefaultButton->label->fontSize = 24;

    // The same constant sets the columns here and the number of buttons below, which keeps the
    // slots in a single row.
    UiRect& slots = Grid(panel, "Slots", kPaintSlots);
    Tighten(slots, {}, 8);
    script.MaterialColorParent = slots.GetObject();
    for (int slot = 0; slot < kPaintSlots; ++slot) BuildSlotButton(slots);

    // The picker comes with its three labels, which the script needs beside it to write the hue,
    // saturation and brightness.
    const PickerRows rows = HsbPicker(panel, "Picker");
    script.colorPicker = rows.picker;
    script.HueText = rows.hue;
    script.SaturationText = rows.saturation;
    script.BrightnessText = rows.brightness;
}

}  // namespace vantoro
