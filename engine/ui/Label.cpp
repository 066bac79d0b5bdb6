/*
 * Measures and paints a label's text through a TextLayout that works in units of the font size.
 * Measuring and painting both go through Shaped, which hands over the current text and style, and
 * then fit the result to the label's rectangle. Paint draws the glyphs once or twice: first as a
 * halo if there is one, then as the letters themselves.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/text/TextLayout.h"

namespace vantoro {
namespace {

// At font size 30, a rectangle of 300 by 60 becomes 10 by 2. Results must be multiplied by the
// font size to get back to canvas units.
TextLayout::Room RoomOf(const Label& label, Vec2 size) {
    return {size.x / label.fontSize, size.y / label.fontSize, label.leastScale, label.wrap, label.cut};
}

TextLayout::Room RoomOf(const Label& label) { return RoomOf(label, label.Rect().placement.area.Size()); }

}  // namespace

Label::Label() : layout(std::make_unique<TextLayout>()) { text.reserve(TextLayout::kUsualLength); }

// Defined here because the header only declares TextLayout, and unique_ptr needs the complete type
// to delete it.
Label::~Label() = default;

TextLayout& Label::Shaped() const {
    // The style fields are public and change without notice, so they are passed on at each use.
    layout->SetText(text, {bold, capitals, letterSpacing, UiSystem::Current().hanStyle});
    return *layout;
}

float Label::PreferredWidth() const { return Shaped().NaturalWidth() * fontSize; }

float Label::PreferredHeight(float width) const {
    return Shaped().HeightIn(RoomOf(*this, {width, 0})) * fontSize;
}

bool Label::Overflows() const { return Shaped().Fit(RoomOf(*this)).overflows; }

bool Label::LacksGlyphs() const { return Shaped().LacksGlyphs(); }

Area Label::TextArea() const {
    const TextLayout::Block& block = Shaped().Fit(RoomOf(*this));
    const float lines = static_cast<float>(block.lines.size());
    const Vec2 size = Vec2{block.width, lines * TextLayout::kLineHeight} * (fontSize * block.scale);
    const Area& area = Rect().placement.area;
    // Alignment shares out the spare room: text 40 wide in an area 100 wide starts 30 in at 0.5,
    // and 60 in at 1. Text larger than the area sticks out by the same shares.
    const Vec2 corner = area.min + (area.Size() - size) * alignment;
    return {corner, corner + size};
}

void Label::Paint(Painter& painter) {
    // A fully transparent `color` hides the halo as well, since its alpha is multiplied by that of
    // `color`.
    if (text.empty() || color.a <= 0 || !painter.BeginMasks(TextArea())) return;
    if (halo.a > 0) PaintGlyphs(painter, true);
    PaintGlyphs(painter, false);
}

void Label::PaintGlyphs(Painter& painter, bool asHalo) const {
    TextLayout& shaped = Shaped();
    const TextLayout::Block& block = shaped.Fit(RoomOf(*this));
    const Area area = TextArea();
    const float size = fontSize * block.scale;
    // Puts the baseline where capitals sit in the middle of the line. With a line height of 1.2
    // and capitals of 0.7, it would lie 0.95 below the top, leaving 0.25 above and below them.
    Vec2 pen{0, area.max.y - size * (TextLayout::kLineHeight + TextLayout::kCapitalHeight) / 2};
    const auto draw = [&](const TextLayout::Glyph& glyph) {
        // A colour from a tag wins over the label's. The label's alpha is left out here and
        // multiplied in when drawing, so tagged letters and halo fade with it.
        const Color own = asHalo ? halo : glyph.color ? glyph.color->ToColor() : color.WithAlpha(1);
        const bool figure = glyph.character >= U'0' && glyph.character <= U'9';
        // Spaces and control characters draw nothing, but still move the pen.
        if (glyph.character > U' ')
            painter.DrawGlyph(pen - Vec2{0, glyph.font->Drop() * size},
                              {glyph.font, glyph.index, size, asHalo, figure},
                              own.WithAlpha(own.a * color.a));
        pen.x += glyph.advance * size;
    };
    for (const TextLayout::Line& line : block.lines) {
        // Each line is aligned within the block: a line of 6 in a block of 10, at size 30 and
        // alignment 0.5, starts 60 further right.
        pen.x = area.min.x + (block.width - line.width) * size * alignment.x;
        for (const TextLayout::Glyph& glyph : line.glyphs) draw(glyph);
        if (line.cut) draw(shaped.Ellipsis());
        pen.y -= size * TextLayout::kLineHeight;
    }
}

}  // namespace vantoro
