/*
 * Builds the result screens for an infinite run and for a track level. Both start from
 * ResultScreen, which delays their entrance, and fill tables through a chain in which Balance
 * extends DiamondFigure and DiamondFigure extends Figure. The helpers write the labels straight
 * into the script's Ref fields, so each builder adds its script before it lays out the panel. No
 * click handlers are attached here.
 */
#include "engine/assets/Data.h"
#include "engine/ui/UiAnimator.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/results/DefeatPanelScript.h"
#include "screens/results/TrackSuccessFailPanel.h"

namespace vantoro {
namespace {

using namespace Widgets;

constexpr float kPanelWidth = 800, kRowHeight = 42;
constexpr float kEvenButtonWidth = 220;

/// It holds back until the crash has been seen.
UiRect& ResultScreen(UiRect& parent, std::string name) {
    UiRect& screen = ShadedScreen(parent, std::move(name));
    // Relies on the screen already having an animator. Half a second of hold and half a second of
    // fading make about one second until the panel is fully visible.
    screen.GetObject().Get<UiAnimator>()->entrance = UiMotion{.seconds = 0.5f, .alpha = 0, .hold = 0.5f};
    return screen;
}

/// The run's one great figure, under its caption.
void Score(UiRect& parent, Ref<Label>& caption, Ref<Label>& value) {
    // Both Ref parameters are outputs, and they are assigned before the styling lines use them.
    UiRect& column = Column(parent, "Score", 0);
    caption = Line(column, "Caption", "", 26);
    caption->color = Palette::kTextDim;
    caption->letterSpacing = 0.2f;
    value = Title(column, "Value");
    value->fontSize = 96;
    value->letterSpacing = 0;
}

/// A plate for rows of figures.
UiRect& Table(UiRect& parent, std::string name) {
    // Returns the inner column, not the plate, so that figures stack inside the plate's content
    // area.
    return Column(Plate(parent, std::move(name)), "Rows", 0).Grow();
}

// Gives back the row so that callers can extend or resize it, as DiamondFigure does with its icon
// and the track time with its height.
UiRect& Figure(UiRect& table, Ref<Label>& caption, Ref<Label>& value) {
    const ValueRow row = CaptionAndValue(table, "Figure");
    caption = row.caption;
    value = row.value;
    return row.row.Sized(0, kRowHeight);
}

UiRect& DiamondFigure(UiRect& table, Ref<Label>& caption, Ref<Label>& value) {
    UiRect& row = Figure(table, caption, value);
    Icon(row, "diamond", 30);
    return row;
}

UiRect& Balance(UiRect& table, Ref<Label>& caption, Ref<Label>& value) {
    UiRect& row = DiamondFigure(table, caption, value);
    caption->color = Palette::kText;
    value->color = Palette::kAccent;
    return row;
}

// A base width of 0 leaves the width entirely to the share. A plain button at 1 beside a primary
// one at 1.3 gives them about 43 and 57 per cent of the free space.
Button& Shared(Button& button, float share = 1) {
    button.Rect().Grow(share).Sized(0, Metrics::kPrimaryHeight);
    return button;
}

}  // namespace

void BuildInfiniteResult(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = ResultScreen(parent, "InfiniteDefeat");
    auto& script = screen.GetObject().Add<DefeatPanelScript>();
    screens.defeatPanelScript = script;
    // Takes the curve from data when the screen is built, so it is ready before any score is
    // shown.
    script.ScoreIncreaseAnimationCurve = Data::Load("screens.json")["countUp"].As<Curve>();

    UiRect& panel = Panel(screen, "Panel", kPanelWidth);
    script.resultText = Heading(panel, "Result");
    script.resultText->alignment = Anchor::kCentre;
    Score(panel, script.distanceText, script.distanceValueText);

    UiRect& records = Table(panel, "Records");
    Figure(records, script.bestTodayText, script.bestTodayValueText);
    Figure(records, script.bestThisWeekText, script.bestThisWeekValueText);
    Figure(records, script.bestOverallText, script.bestOverallValueText);

    UiRect& diamonds = Table(panel, "Diamonds");
    DiamondFigure(diamonds, script.diamondsCollectedText, script.diamondsCollectedValueText);
    DiamondFigure(diamonds, script.diamondsMultiplierText, script.diamondsMultiplierValueText);
    // Besides the two labels, the script gets the object of the whole row, through which caption,
    // value and icon can be handled as one.
    script.diamondsOverallRow =
        Balance(diamonds, script.diamondsOverallText, script.diamondsOverallValueText).GetObject();

    UiRect& buttons = Row(panel, "Buttons");
    script.continueButton = Shared(TextButton(buttons, "EndRun", "flag"));
    script.reviveButton = Shared(PrimaryButton(buttons, "Revive", "bolt"), 1.3f);
    script.homeButton = Shared(TextButton(buttons, "Home", "home"));
    script.playAgainButton = Shared(PrimaryButton(buttons, "PlayAgain", "restart"), 1.3f);
}

void BuildTrackResult(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = ResultScreen(parent, "TrackSuccessFail");
    auto& script = screen.GetObject().Add<TrackSuccessFailPanel>();
    screens.trackSuccessFailPanel = script;
    // The script receives both colours because the outcome is not known while the screen is built.
    script.successColor = Palette::kGood;
    script.failColor = Palette::kBad;

    UiRect& panel = Panel(screen, "Panel");
    script.chapterLevelText = Heading(panel, "Level");
    script.chapterLevelText->alignment = Anchor::kCentre;
    script.successFailText = Title(panel, "Outcome");
    script.successFailText->fontSize = 84;

    UiRect& rows = Column(panel, "Success");
    // One object wraps both tables, so times and diamonds can be shown or hidden together.
    script.successRows = rows.GetObject();
    UiRect& times = Table(rows, "Times");
    // Replaces the usual row height of 42, which would be too low for the value's type size of 52.
    Figure(times, script.timeText, script.timeValueText).Sized(0, 64);
    script.timeText->color = Palette::kText;
    script.timeValueText->fontSize = 52;
    Figure(times, script.timeBestText, script.timeBestValueText);
    Figure(times, script.timeBestOverallText, script.timeBestValueOverallText);
    UiRect& diamonds = Table(rows, "Diamonds");
    DiamondFigure(diamonds, script.diamondsRewardText, script.diamondsRewardValueText);
    Balance(diamonds, script.diamondsOverallText, script.diamondsOverallValueText);

    // These two sit directly in the panel, above the row of secondary buttons, and not in the row
    // itself.
    script.nextLevelButton = PrimaryButton(panel, "NextLevel", "next");
    script.reviveButton = PrimaryButton(panel, "Revive", "bolt");
    UiRect& buttons = Row(panel, "Buttons");
    // All four fields must be set before the loop below, which goes through them to set a minimum
    // width of 220. Longer words can still widen a button.
    script.continueButton = TextButton(buttons, "EndRun", "flag");
    script.homeButton = TextButton(buttons, "Home", "home");
    script.playAgainButton = TextButton(buttons, "PlayAgain", "restart");
    script.menuButton = TextButton(buttons, "Menu", "menu");
    // As wide as their words, which differ too much between languages for equal shares.
    for (const auto& button :
         {script.continueButton, script.homeButton, script.playAgainButton, script.menuButton})
        button->Rect().minSize.x = kEvenButtonWidth;
}

}  // namespace vantoro
