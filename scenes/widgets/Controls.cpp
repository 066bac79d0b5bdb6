/*
 * Makes the widgets that the player operates, from plain buttons to whole captioned rows.
 * AddControl gives each one a face, a row layout and a look; the public makers then add icons,
 * labels and tracks as children of it. Children are laid out in the order in which they are made,
 * and later ones lie over earlier ones, so the order of calls is part of the design. Larger rows
 * are put together from the smaller makers and hand back references to their parts, for the caller
 * to fill in and connect.
 */
#include "engine/ui/controls/ColorPicker.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "scenes/widgets/Looks.h"
#include "scenes/widgets/Widgets.h"

namespace vantoro::Widgets {
namespace {

using Metrics::kControlHeight;

constexpr float kStepButtonSize = 68;
constexpr float kRowControlsWidth = 420;  // The right part of every captioned row, so that they line up.

/// A control with a face, whose children stand in a row.
template <class Control>
Control& AddControl(Parent parent, std::string name, std::shared_ptr<const ControlLook> look, Vec2 padding) {
    UiImage& face = Fill(parent, std::move(name), kWhite);
    face.shape = Looks::ControlShape();
    // The least size is square, so a control with a short label or none is still as wide as it is
    // high. Makers that need another size change it afterwards.
    face.Rect().minSize = {kControlHeight, kControlHeight};
    auto& row = face.GetObject().Add<LayoutGroup>();
    row.flow = Flow::Row;
    row.spacing = Metrics::kGap;
    row.padding = padding;
    auto& control = face.GetObject().Add<Control>();
    control.look = std::move(look);
    control.face = face;
    return control;
}

/// It takes a second line only where one would be too long, and never makes its button taller.
Label& AddButtonLabel(Button& button, float fontSize) {
    Label& label = Line(button, "Label", "", fontSize);
    label.bold = label.wrap = true;
    label.letterSpacing = 0.06f;
    // Room for two lines at the usual font size of 30, and still less than the control height of
    // 80.
    label.Rect().size.y = 60;
    button.label = label;
    return label;
}

Label& AddRowCaption(Parent row) {
    Label& caption = Caption(row, "Caption");
    caption.color = Palette::kText;
    caption.wrap = true;
    caption.Rect().size.y = 64;
    return caption;
}

UiRect& AddPlateRow(Parent parent, std::string name) {
    UiRect& row = Plate(parent, std::move(name));
    // With 6 above and below, the step buttons of 68 make the row 68 + 12 = 80 high, the same as
    // an ordinary control.
    row.GetObject().Get<LayoutGroup>()->padding.y = 6;
    return row;
}

// The fixed width leaves the rest of the row to the caption, which grows.
UiRect& AddRowControls(UiRect& row) { return Row(row, "Controls", 8).Sized(kRowControlsWidth, 0); }

/// The handle is added last, to lie over whatever `paintTrack` puts on the track.
template <class PaintTrack>
Slider& AddSlider(Parent parent, std::string name, float trackHeight, PaintTrack&& paintTrack) {
    auto& slider = AddControl<Slider>(parent, std::move(name), Looks::Quiet(), {22, 0});
    slider.face->color = kClear;  // It only gives the focus ring its corners.
    // Lowers the usual least height of 80 to that of the step buttons beside which a slider may
    // stand.
    slider.Rect().minSize = {160, kStepButtonSize};
    UiImage& track = Fill(slider, "Track", Palette::kLine);
    slider.track = track.Rect().Sized(0, trackHeight).Grow();
    // The track must be set by now, since the painters reach it through the slider.
    paintTrack(slider);
    UiImage& handle = Fill(track, "Handle", kWhite);
    handle.shape = {.border = Palette::kInk.WithAlpha(0.6f),
                    .borderWidth = 1,
                    .glow = Palette::kAccent.WithAlpha(0.7f),
                    .glowWidth = 14,
                    .chamfer = 6};
    // The handle stands out by 14 above and below: a track of 8 gives a handle of 36, and a track
    // of 20 one of 48.
    slider.handle = handle.Rect().Sized(18, trackHeight + 28);
    slider.icon = handle;
    return slider;
}

// Fills in the channel's slider and strips, and returns the caption for the picker's rows. The
// strips start out white and share the track equally without gaps; `horizontal` makes their
// gradients run along it.
Label& AddChannel(UiRect& column, std::string name, int stripCount, ColorPicker::Channel& channel) {
    UiRect& rows = Row(column, std::move(name));
    Label& caption = Caption(rows, "Caption");
    caption.fontSize = 24;
    // The painter is run inside AddSlider, before it returns, so it may hold `channel` by
    // reference. It must not use channel.slider, which is assigned afterwards.
    channel.slider = AddSlider(rows, "Slider", 20, [&](Slider& slider) {
        UiRect& strips = Row(*slider.track, "Strips", 0).Stretch();
        for (int i = 0; i < stripCount; ++i) {
            UiImage& strip = Fill(strips, "Strip", kWhite);
            strip.shape.horizontal = true;
            strip.Rect().Grow();
            channel.strips.push_back(strip);
        }
    });
    // Weighs the slider above the caption, which also grows, so that most of the row goes to the
    // track.
    channel.slider->Rect().Grow(3);
    channel.slider->keyStep = 0.025f;
    return caption;
}

}  // namespace

Button& TextButton(Parent parent, std::string name, std::string_view icon) {
    auto& button = AddControl<Button>(parent, std::move(name), Looks::Normal(), {24, 0});
    // The icon is made before the label and so stands to the left of it. With an empty name no
    // icon is made and button.icon is left as it was.
    if (!icon.empty()) button.icon = Icon(button, icon, 36, kWhite);
    AddButtonLabel(button, 30);
    return button;
}

Button& PrimaryButton(Parent parent, std::string name, std::string_view icon) {
    auto& button = AddControl<Button>(parent, std::move(name), Looks::Primary(), {32, 0});
    button.face->shape.chamfer = 20;
    button.face->shape.glowWidth = 32;
    button.Rect().minSize.y = Metrics::kPrimaryHeight;
    if (!icon.empty()) button.icon = Icon(button, icon, 44, kWhite);
    // The larger font needs a taller label for its two lines; 76 still fits in the primary height
    // of 100.
    AddButtonLabel(button, 40).Rect().size.y = 76;
    return button;
}

Button& ChoiceButton(Parent parent, std::string name) {
    auto& button = AddControl<Button>(parent, std::move(name), Looks::Normal(), {14, 0});
    button.Rect().Grow();
    AddButtonLabel(button, 26);
    return button;
}

Button& IconButton(Parent parent, std::string name, std::string_view icon, float size) {
    auto& button = AddControl<Button>(parent, std::move(name), Looks::Normal(), {});
    button.Rect().Sized(size, size);
    // The icon takes half the side: 40 in a button of 80, 34 in a step button of 68.
    button.icon = Icon(button, icon, size / 2, kWhite);
    return button;
}

Button& Checkbox(Parent parent, std::string name) {
    auto& button = AddControl<Button>(parent, std::move(name), Looks::Quiet(), {24, 0});
    // The caption grows, which pushes the box to the right end of the row.
    button.label = AddRowCaption(button);
    UiImage& box = Fill(button, "Box", kWhite);
    box.shape = {.fill = Palette::kNight.WithAlpha(0.7f),
                 .border = Palette::kLine.WithAlpha(0.6f),
                 .borderWidth = 1.8f,
                 .chamfer = 9};
    box.Rect().Sized(46, 46);
    UiImage& tick = Fill(box, "Tick", kWhite);
    tick.shape = {
        .fill = Palette::kAccent, .glow = Palette::kAccent.WithAlpha(0.5f), .glowWidth = 16, .chamfer = 9};
    tick.Rect().Stretch();
    Icon(tick, "check", 32, Palette::kInk);
    // The group sits on the tick, whose child is the check icon, so both fade together while the
    // empty box around them stays visible.
    button.tick = tick.GetObject().Add<CanvasGroup>();
    return button;
}

Slider& SliderBar(Parent parent, std::string name) {
    return AddSlider(parent, std::move(name), 8, [](Slider& slider) {
        // Painted before the handle is made, so the handle covers the fill's end.
        UiImage& fill = Fill(*slider.track, "Fill", kWhite);
        fill.shape = {.fill = Palette::kAccent, .glow = Palette::kAccent.WithAlpha(0.45f), .glowWidth = 12};
        slider.fill = fill.Rect().Stretch();
    });
}

StepperRow Stepper(Parent parent, std::string name) {
    UiRect& row = AddPlateRow(parent, std::move(name));
    Label& caption = AddRowCaption(row);
    UiRect& controls = AddRowControls(row);
    Button& decrease = IconButton(controls, "Decrease", "prev", kStepButtonSize);
    Label& value = Line(controls, "Value");
    value.bold = value.capitals = caption.capitals = true;
    // The value takes what the buttons leave: 420 - 2 * 68 - 2 * 8 = 268. The arrows therefore
    // stay in place when the text changes.
    value.Rect().Grow();
    // A braced list is evaluated from left to right, and the increase button is made in it after
    // the value, so it comes last in the row.
    return {row, caption, value, decrease, IconButton(controls, "Increase", "next", kStepButtonSize)};
}

SliderRow SteppedSlider(Parent parent, std::string name) {
    UiRect& row = AddPlateRow(parent, std::move(name));
    Label& caption = AddRowCaption(row);
    // Made between the caption and the controls, so the figure stands just before the slider's
    // fixed part.
    Label& value = Value(row, "Value");
    value.fontSize = 28;
    UiRect& controls = AddRowControls(row);
    Button& decrease = IconButton(controls, "Decrease", "minus", kStepButtonSize);
    Slider& slider = SliderBar(controls, "Slider");
    slider.Rect().Grow();
    Button& increase = IconButton(controls, "Increase", "plus", kStepButtonSize);
    decrease.navigable = increase.navigable = false;  // Left and right on the slider do the same.
    return {row, caption, value, decrease, increase, slider};
}

PickerRows HsbPicker(Parent parent, std::string name) {
    // Between neighbouring pure hues, 60 degrees apart, the colour changes linearly, so six
    // two-colour strips can show the whole circle. Saturation and brightness need one each.
    constexpr int kHueSectors = 6;
    UiRect& column = Column(parent, std::move(name), 0);
    auto& picker = column.GetObject().Add<ColorPicker>();
    // The braces fix the order of evaluation, and with it the order of the three rows in the
    // column. Ordinary call arguments would not promise that.
    return {picker, AddChannel(column, "Hue", kHueSectors, picker.hue),
            AddChannel(column, "Saturation", 1, picker.saturation),
            AddChannel(column, "Brightness", 1, picker.brightness)};
}

}  // namespace vantoro::Widgets
