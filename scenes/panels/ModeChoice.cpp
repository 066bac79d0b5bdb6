/*
 * Shows the two ways to play as tall cards side by side, each with two feature lines under its
 * name. ModeCard reshapes an ordinary text button, Feature appends a line to it, and the label it
 * returns gets its text from Localized or Composed. BuildModeChoice stores both cards in the
 * script.
 */
#include "core/text/L.h"
#include "scenes/panels/Panels.h"
#include "screens/PanelTools.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/ChooseGameModePanelScript.h"
#include "screens/menus/TrackLevelCompletionUtility.h"

namespace vantoro {
namespace {

/// A tall button: a large icon over the mode's name.
Button& ModeCard(UiRect& parent, std::string name, std::string_view icon) {
    Button& card = Widgets::TextButton(parent, std::move(name), icon);
    card.Rect().Sized(0, 470);
    UiImage& emblem = *std::exchange(card.icon, nullptr);  // It keeps its own colour in every state.
    emblem.shape = {.fill = Palette::kAccent, .glow = Palette::kAccent.WithAlpha(0.35f)};
    emblem.Rect().Sized(170, 170);
    card.label->fontSize = 52;
    card.label->bold = true;
    // A text button sets its icon and label side by side; switching its own group to a column
    // stacks them, and the divider and features added later follow below.
    LayoutGroup& layout = *card.GetObject().Get<LayoutGroup>();
    layout.flow = Flow::Column;
    layout.spacing = Metrics::kGap;
    Widgets::Divider(card);
    return card;
}

// Returns an empty label, which the caller must fill.
Label& Feature(Button& card, std::string_view icon) {
    UiRect& row = Widgets::Row(card, "Feature", 12);
    Widgets::Icon(row, icon, 30, Palette::kTextDim);
    return Widgets::Line(row, "Text", "", 26);
}

// Counts completions on Normal alone, so Hard and Extreme do not add to the figure. With 3 of 10
// levels done the text ends in "3 / 10".
std::string LevelsCompleted() {
    using namespace TrackLevelCompletionUtility;
    int completed = 0;
    for (int level = 0; level < LevelCount(0); ++level)
        completed += IsCompleted(0, level, InitialDifficulty::Normal);
    return Text::Upper(L::levelStr) + " " + std::to_string(completed) + " / " + std::to_string(LevelCount(0));
}

}  // namespace

void BuildModeChoice(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = ShadedScreen(parent, "ChooseGameMode");
    auto& script = screen.GetObject().Add<ChooseGameModePanelScript>();
    screens.chooseGameModePanelScript = script;
    UiRect& panel = Widgets::Panel(screen, "Panel");
    BackHeader(panel, screens, L::play);
    UiRect& cards = Widgets::Grid(panel, "Modes", 2);

    Button& infinite = ModeCard(cards, "Infinite", "infinity");
    Composed(Feature(infinite, "bolt"), [] { return Text::Upper(L::endurance + " / " + L::zen); });
    Localized(Feature(infinite, "trophy"), L::distance);
    script.InfiniteModeButton = infinite;

    Button& track = ModeCard(cards, "Track", "flag");
    // Passed as a function, not as a finished string, so the count is taken again each time the
    // label is shown.
    Composed(Feature(track, "check"), LevelsCompleted);
    Localized(Feature(track, "clock"), L::time);
    script.TrackModeButton = track;
}

}  // namespace vantoro
