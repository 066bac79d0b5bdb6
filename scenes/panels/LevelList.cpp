/*
 * Lays out the screen that lists the track levels, with a scrolling container that starts without
 * rows. BuildLevelList gives the script that container and a template made from BuildLevelRow, so
 * rows can be built later, one per object handed to the builder.
 */
#include "core/text/L.h"
#include "engine/ui/controls/ScrollView.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/TrackChaptersLevelsPanelScript.h"
#include "screens/menus/TrackLevelItemScript.h"

namespace vantoro {
namespace {

// Expects TextButton to have made an icon, a label and a LayoutGroup, since all three are used
// unchecked. Smaller type, tight padding and no wrapping let three of these share the width of one
// row.
Button& DifficultyButton(UiRect& row, std::string name) {
    Button& button = Widgets::TextButton(row, std::move(name), "lock");
    button.Rect().Sized(0, 68);
    button.icon->Rect().Sized(26, 26);
    button.label->fontSize = 26;
    button.label->wrap = false;
    button.GetObject().Get<LayoutGroup>()->padding.x = 12;
    button.GetObject().Get<LayoutGroup>()->spacing = 8;
    return button;
}

// Starts from a bare object, so it adds the rect and the layout group itself before the plate goes
// in as their child.
void BuildLevelRow(SceneObject& object) {
    auto& item = object.Add<TrackLevelItemScript>();
    object.Add<UiRect>();
    object.Add<LayoutGroup>();
    UiRect& plate = Widgets::Plate(object, "Plate");
    UiRect& column = Widgets::Column(plate, "Content", 8).Grow();

    const Widgets::ValueRow heading = Widgets::CaptionAndValue(column, "Heading");
    heading.caption.color = Palette::kText;
    heading.caption.bold = true;
    heading.caption.fontSize = 32;
    heading.value.color = Palette::kAccent;
    item.LevelText = heading.caption;
    item.BestTimeText = heading.value;

    UiRect& buttons = Widgets::Grid(column, "Difficulties", 3);
    item.NormalButton = DifficultyButton(buttons, "Normal");
    item.HardButton = DifficultyButton(buttons, "Hard");
    item.ExtremeButton = DifficultyButton(buttons, "Extreme");
}

}  // namespace

void BuildLevelList(UiRect& parent, ScreenCtrl& screens) {
    UiRect& screen = ShadedScreen(parent, "ChooseTrackLevel");
    auto& script = screen.GetObject().Add<TrackChaptersLevelsPanelScript>();
    screens.trackChaptersLevelsPanelScript = script;
    UiRect& panel = Widgets::Panel(screen, "Panel");
    // BackHeader has already bound this button to the ScreenCtrl; the script receives a reference
    // to the same one.
    script.BackButton = BackHeader(panel, screens, L::track).back;
    script.ContainerTransform = Widgets::ScrollList(panel, "Levels").content->GetObject();
    script.LevelButtonTemplate = Template("Level", BuildLevelRow);
}

}  // namespace vantoro
