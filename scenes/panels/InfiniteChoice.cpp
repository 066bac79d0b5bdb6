/*
 * Lays out the choice between Endurance and Zen, the starting difficulty and the play button on
 * one shaded screen. BuildInfiniteChoice adds the script to the screen first, then passes it to
 * two helpers that create the widgets and store them in the script's fields. The sole click
 * handler attached along the way is that of the header's back button, which BackHeader binds to
 * the ScreenCtrl.
 */
#include "core/text/L.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/ChooseInfiniteGameModePanelScript.h"

namespace vantoro {
namespace {

void BuildModes(UiRect& panel, ChooseInfiniteGameModePanelScript& script) {
    UiRect& modes = Widgets::Grid(panel, "Modes", 2);
    // The two Ref parameters are the script's own fields, filled in place. One name serves three
    // objects: "Zen" gives the row Zen and the buttons ZenMode and ZenHint.
    const auto addMode = [&](const std::string& name, std::string_view icon, Ref<Button>& mode,
                             Ref<Button>& hint) {
        UiRect& row = Widgets::Row(modes, name, 8);
        mode = Widgets::TextButton(row, name + "Mode", icon);
        mode->Rect().Grow();
        hint = Widgets::IconButton(row, name + "Hint", "question");
    };
    addMode("Endurance", "bolt", script.StandartModeButton, script.StandartHintModeButton);
    addMode("Zen", "zen", script.ZenModeButton, script.ZenHintModeButton);

    Label& description = Widgets::Paragraph(panel, "Description");
    description.Rect().Sized(0, 90);  // The same for both modes, so that nothing jumps.
    description.color = Palette::kTextDim;
    description.alignment = Anchor::kCentre;
    script.chosenModeText = description;
}

void BuildDifficulties(UiRect& panel, ChooseInfiniteGameModePanelScript& script) {
    script.initialDifficultyText = Widgets::Heading(panel, "Difficulty");
    UiRect& row = Widgets::Row(panel, "Difficulties", 8);
    script.NormalDifficultyButton = Widgets::ChoiceButton(row, "Normal");
    script.HardDifficultyButton = Widgets::ChoiceButton(row, "Hard");
    script.ExtremeDifficultyButton = Widgets::ChoiceButton(row, "Extreme");
    script.InitialDifficultyHintModeButton = Widgets::IconButton(row, "DifficultyHint", "question");
}

}  // namespace

void BuildInfiniteChoice(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = ShadedScreen(parent, "ChooseInfiniteGameMode");
    auto& script = screen.GetObject().Add<ChooseInfiniteGameModePanelScript>();
    screens.chooseInfiniteGameModePanelScript = script;
    UiRect& panel = Widgets::Panel(screen, "Panel");
    BackHeader(panel, screens, L::infinite);
    BuildModes(panel, script);
    BuildDifficulties(panel, script);
    Widgets::Space(panel, 8);
    // ScreenCtrl holds this button, while the script gets just its label, so the assignment must
    // come before the label is read through it.
    screens.PlayButton = Widgets::PrimaryButton(panel, "Play", "play");
    script.PlayButtonText = screens.PlayButton->label;
}

}  // namespace vantoro
