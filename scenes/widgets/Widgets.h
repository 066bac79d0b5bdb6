#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/widgets/Palette.h"

namespace vantoro {
class ColorPicker;
class ScrollView;
}  // namespace vantoro

/// The makers from which every panel is built. Each adds a named child to `parent`:
///
///     UiRect& screen = Widgets::Screen(*game.UICanvas, "Pause", false);
///     UiRect& panel = Widgets::Panel(screen, "Panel", Metrics::kDialogWidth);
///     script.ResumeButton = Widgets::PrimaryButton(panel, "Resume", "play");
///     script.ResumeButtonText = script.ResumeButton->label;
///     Widgets::IconButton(screen, "Back", "back").Rect().Place(Anchor::kTopLeft, {24, -24});
///
/// Panels, rows, columns and grids lay their children out and take their size from them; a hidden child
/// leaves no gap. Icons are named in assets/ui/icons.json.
namespace vantoro::Widgets {

/// An object, or any component on it.
struct Parent {
    Parent(SceneObject& object) : object(object) {}
    Parent(const Component& component) : object(component.GetObject()) {}
    SceneObject& object;
};

// Containers.

/// A bare rectangle.
UiRect& Box(Parent parent, std::string name);
/// Covers its parent, draws nothing, and fades its content in when shown.
UiRect& Screen(Parent parent, std::string name, bool active = true);
/// Makes an existing object, such as a Template's root, a screen.
UiRect& MakeScreen(SceneObject& object);
/// Dims all that is behind the screen and keeps the pointer and the focus from it.
void MakeModal(UiRect& screen);
/// A centred dark column that never outgrows its parent: a ScrollList in it gives way.
UiRect& Panel(Parent parent, std::string name, float width = Metrics::kPanelWidth);
/// A small, lighter backing that holds a row: a line of a list, or a read-out over the scene.
UiRect& Plate(Parent parent, std::string name);
UiRect& Column(Parent parent, std::string name, float spacing = Metrics::kGap);
/// Children keep their own widths; those given Rect().Grow() share the rest.
UiRect& Row(Parent parent, std::string name, float spacing = Metrics::kGap);
/// Cells of equal width. With as many columns as children, it is a row of equal buttons.
UiRect& Grid(Parent parent, std::string name, int columns);
/// Add the items to its `content`, which is a column.
ScrollView& ScrollList(Parent parent, std::string name);
/// Extra room in a row or a column.
UiRect& Space(Parent parent, float length = 0);
/// A thin horizontal line.
UiImage& Divider(Parent parent);

// Text and pictures. Labels are centred unless said, and shrink to fit.

/// A panel's name: large, bold and glowing.
Label& Title(Parent parent, std::string name, std::string_view text = "");
/// A section's name: in the accent colour, at the left, over a line.
Label& Heading(Parent parent, std::string name, std::string_view text = "");
/// One line.
Label& Line(Parent parent, std::string name, std::string_view text = "", float fontSize = 30);
/// What a row is about: dim, at the left, and taking the row's spare width.
Label& Caption(Parent parent, std::string name, std::string_view text = "");
/// A row's figure: bold and at the right.
Label& Value(Parent parent, std::string name, std::string_view text = "");
/// Running text, which wraps.
Label& Paragraph(Parent parent, std::string name, std::string_view text = "");
/// Bold text that stands straight over the scene, with a dark halo.
Label& Readout(Parent parent, std::string name, float fontSize, Vec2 alignment = Anchor::kCentre);
UiImage& Icon(Parent parent, std::string_view icon, float size = 40, Color color = Palette::kAccent);
/// A plain box; its `shape` can make more of it.
UiImage& Fill(Parent parent, std::string name, Color color);

// Controls. A button's text is its `label`. Any button shows `chosen`, and `interactable` off.

Button& TextButton(Parent parent, std::string name, std::string_view icon = "");
/// The one thing that a screen invites: larger, and filled with the accent colour.
Button& PrimaryButton(Parent parent, std::string name, std::string_view icon = "");
/// One of several options, sharing a row's width equally with the others.
Button& ChoiceButton(Parent parent, std::string name);
/// Square, without a label.
Button& IconButton(Parent parent, std::string name, std::string_view icon,
                   float size = Metrics::kControlHeight);
/// A whole row, with its label at the left and a box that is ticked while `chosen`.
Button& Checkbox(Parent parent, std::string name);
Slider& SliderBar(Parent parent, std::string name);

/// A panel's top row: a back button and the title.
struct Header {
    Button& back;
    Label& title;
};
Header HeaderRow(Parent parent);

/// Caption ... value
struct ValueRow {
    UiRect& row;
    Label &caption, &value;
};
ValueRow CaptionAndValue(Parent parent, std::string name);

/// Caption  < value >
struct StepperRow {
    UiRect& row;
    Label &caption, &value;
    Button &decrease, &increase;
};
StepperRow Stepper(Parent parent, std::string name);

/// Caption and value, and  - slider +
struct SliderRow {
    UiRect& row;
    Label &caption, &value;
    Button &decrease, &increase;
    Slider& slider;
};
SliderRow SteppedSlider(Parent parent, std::string name);

/// Three captioned sliders in a column, all on the picker's object.
struct PickerRows {
    ColorPicker& picker;
    Label &hue, &saturation, &brightness;
};
PickerRows HsbPicker(Parent parent, std::string name);

}  // namespace vantoro::Widgets
