/*
 * Makes labels, icons and plain boxes, and the small rows that combine them. The text makers start
 * from Line, which sets the common font, colour and spacing, and then override what sets their
 * kind apart. Fill is the base of the pictures, here and in the other widget makers. In a row, a
 * label that grows pushes what follows it to the right, and the header and value rows depend on
 * this.
 */
#include "engine/ui/draw/VectorIcon.h"
#include "scenes/widgets/Widgets.h"

namespace vantoro::Widgets {

Label& Line(Parent parent, std::string name, std::string_view text, float fontSize) {
    auto& label = Box(parent, std::move(name)).GetObject().Add<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = Palette::kText;
    label.letterSpacing = 0.04f;
    return label;
}

Label& Title(Parent parent, std::string name, std::string_view text) {
    Label& title = Line(parent, std::move(name), text, 52);
    title.bold = true;
    title.letterSpacing = 0.09f;
    // A long title may shrink to half its size, from 52 to 26, before it runs out of room.
    title.leastScale = 0.5f;
    title.halo = Palette::kAccent.WithAlpha(0.75f);
    return title;
}

Label& Heading(Parent parent, std::string name, std::string_view text) {
    Label& heading = Line(parent, std::move(name), text, 28);
    heading.bold = true;
    heading.letterSpacing = 0.14f;
    heading.color = Palette::kAccent;
    heading.alignment = {0, 0.35f};
    heading.Rect().minSize.y = 60;

    UiImage& rule = Fill(heading, "Rule", Palette::kAccent);
    // The shape is white because the image's own colour tints it with the accent. Its alpha falls
    // from 0.7 to 0.03 along the line, so the line fades out.
    rule.shape = {.fill = kWhite.WithAlpha(0.7f), .fillEnd = kWhite.WithAlpha(0.03f), .horizontal = true};
    // The order matters: Stretch ties the rule to the whole heading, then moving the upper anchor
    // to 0 folds it onto the bottom edge. A width of 0 then means the heading's full width, while
    // 1.5 is the actual thickness.
    rule.Rect().Stretch().Sized(0, 1.5f).anchorMax.y = 0;
    return heading;
}

Label& Caption(Parent parent, std::string name, std::string_view text) {
    Label& caption = Line(parent, std::move(name), text, 28);
    caption.color = Palette::kTextDim;
    caption.alignment = Anchor::kLeft;
    // Takes the row's spare width, which is what moves a value or a control after it to the right
    // end.
    caption.Rect().Grow();
    return caption;
}

Label& Value(Parent parent, std::string name, std::string_view text) {
    Label& value = Line(parent, std::move(name), text, 34);
    value.bold = true;
    value.alignment = Anchor::kRight;
    return value;
}

Label& Paragraph(Parent parent, std::string name, std::string_view text) {
    Label& paragraph = Line(parent, std::move(name), text, 28);
    paragraph.wrap = true;
    paragraph.letterSpacing = 0.01f;
    return paragraph;
}

Label& Readout(Parent parent, std::string name, float fontSize, Vec2 alignment) {
    Label& readout = Line(parent, std::move(name), "", fontSize);
    readout.bold = true;
    readout.alignment = alignment;
    // The dark halo keeps the text legible over a bright scene, as there is no backing behind it.
    readout.halo = Palette::kNight;
    return readout;
}

UiImage& Icon(Parent parent, std::string_view icon, float size, Color color) {
    // The object is named after its icon, so "play" gives "play icon".
    UiImage& image = Fill(parent, std::string(icon) + " icon", color);
    image.icon = VectorIcon::Load(icon);
    image.Rect().Sized(size, size);
    return image;
}

UiImage& Fill(Parent parent, std::string name, Color color) {
    auto& image = Box(parent, std::move(name)).GetObject().Add<UiImage>();
    image.color = color;
    return image;
}

Header HeaderRow(Parent parent) {
    UiRect& row = Row(parent, "Header");
    // The braces make the button before the title, which puts it at the left of the row.
    const Header header{IconButton(row, "Back", "back"), Title(row, "Title")};
    header.title.Rect().Grow();
    Space(row).Sized(Metrics::kControlHeight, 0);  // Balances the button, so that the title is in the middle.
    return header;
}

ValueRow CaptionAndValue(Parent parent, std::string name) {
    UiRect& row = Row(parent, std::move(name));
    // The list is evaluated from left to right, so the caption comes first and its growth sends
    // the value to the right edge.
    return {row, Caption(row, "Caption"), Value(row, "Value")};
}

}  // namespace vantoro::Widgets
