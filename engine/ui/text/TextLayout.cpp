/*
 * Turns marked-up text into coloured glyphs, breaks them into lines and looks for the largest
 * scale at which these fit a room. SetText has to come first: it shapes the text, measures its
 * natural width and voids both cached fittings. HeightIn and Fit then go through Refit, each with
 * its own fitting, so that asking for one does not undo the other. The lines are spans into the
 * shared glyph buffer, so they hold only until the text is shaped again.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/base/Text.h"

namespace vantoro {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSlack = 0.01f;  // A label given just the width it asked for must fit, despite rounding.

/// What the tags so far have switched on.
struct Markup {
    bool bold = false;
    std::optional<Color32> color;

    /// Takes a tag off the front of the text, if one is there. Anything unknown is ordinary text.
    bool TakeTag(std::string_view& text) {
        // For "<b>" the end is 2 and the tag is "b". A rejected tag leaves the text untouched, so
        // its '<' is then taken as an ordinary character.
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // Tags do not nest: "/color" goes back to no colour, even after two colours in a row. A colour
    // that does not parse is no tag, so it stays visible in the text.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        const auto named = tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt;
        if (named)
            color = Color32::From(*named);
        else if (tag == "/color")
            color.reset();
        else if (tag == "b" || tag == "/b")
            bold = tag == "b";
        else
            return false;
        return true;
    }
};

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

// Kana, CJK punctuation and full-width forms count too. Hangul syllables, from U+AC00, do not, so
// Korean words hold together.
bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

/// Chinese and Japanese break anywhere, except that closing marks and small kana never start a line and
/// opening marks never end one.
bool MayBreakBetween(char32_t before, char32_t after) {
    // A space stays at the end of the line before it, where AddLine trims it.
    if (after == U' ' ||
        IsAmong(after, U"、。，．：；！？）」』】》〉”・ー々…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)%"))
        return false;
    if (IsAmong(before, U"（「『【《〈“(")) return false;
    return IsAmong(before, U" -/") || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

void TextLayout::SetText(const std::string& markup, Style newStyle) {
    if (markup == source && newStyle == style) return;
    // Compared before the style is overwritten below. The font is null until the first ellipsis is
    // shaped.
    const bool restyled = newStyle != style || !ellipsis.font;
    source.reserve(kUsualLength);
    glyphs.reserve(kUsualLength);
    source = markup;
    style = newStyle;
    if (style.capitals)
        ShapeMarkup(Text::Upper(source));
    else
        ShapeMarkup(source);
    if (restyled) ShapeEllipsis();
    // The old lines point at glyphs that are gone. The default width of -1 makes the next Refit
    // work again.
    measured.room = fitted.room = {};
    BreakLines(kUnlimited, fitted.block);
    naturalWidth = fitted.block.width;
}

void TextLayout::ShapeMarkup(std::string_view text) {
    static std::u32string run;  // Characters of one font and colour. Static, to keep their memory.
    static std::vector<Font::Glyph> shaped;
    const Font* runFont = nullptr;
    std::optional<Color32> runColor;
    const auto endRun = [&] {
        // Also covers the first character, when there is no font yet.
        if (run.empty()) return;
        runFont->Shape(run, shaped);
        // The cluster indexes the run, which leads back from a glyph to its character.
        for (const auto& [index, cluster, advance] : shaped)
            glyphs.push_back({runFont, index, run[cluster], advance + style.letterSpacing, runColor});
        run.clear();
    };
    glyphs.clear();
    run.clear();
    for (Markup markup; !text.empty();) {
        if (markup.TakeTag(text)) continue;
        const char32_t character = Text::TakeFirst(text);
        const Font* font = &Font::For(character, style.bold || markup.bold, style.han);
        if (font != runFont || markup.color != runColor) endRun();
        runFont = font;
        runColor = markup.color;
        run.push_back(character);
    }
    endRun();
}

void TextLayout::ShapeEllipsis() {
    static std::vector<Font::Glyph> shaped;
    const Font& font = Font::For(U'…', style.bold, style.han);
    font.Shape(U"…", shaped);
    ellipsis = {&font, shaped.empty() ? 0 : shaped[0].index, U'…',
                shaped.empty() ? 0 : shaped[0].advance + style.letterSpacing, std::nullopt};
}

bool TextLayout::LacksGlyphs() const {
    // Newlines and other control characters may lack a glyph without harm.
    return std::ranges::any_of(glyphs,
                               [](const Glyph& glyph) { return !glyph.index && glyph.character > U' '; });
}

float TextLayout::HeightIn(Room room) {
    // One fixed height lets the cached fitting serve whatever height the caller passes.
    room.height = kUnlimited;
    Refit(measured, room);
    // A shrunken single line keeps its height, so that rows stay even.
    const float lines = static_cast<float>(measured.block.lines.size());
    return std::max(lines * measured.block.scale, 1.f) * kLineHeight;
}

const TextLayout::Block& TextLayout::Fit(Room room) {
    Refit(fitted, room);
    return fitted.block;
}

void TextLayout::Refit(Fitting& fitting, Room room) const {
    constexpr float kScaleStep = 0.04f;
    if (fitting.room == room) return;
    fitting.room = room;
    Block& block = fitting.block;
    // The last step lands exactly on the least scale: for 0.9 the scales are 1, 0.96, 0.92 and
    // 0.9.
    for (block.scale = 1;; block.scale = std::max(block.scale - kScaleStep, room.leastScale)) {
        // Smaller text has more ems to fill: a room 10 wide holds 12.5 at scale 0.8.
        const float width = room.width / block.scale + kSlack;
        const bool wholeWords = BreakLines(room.wrap ? width : kUnlimited, block);
        // The first line counts 1 em and each further one kLineHeight, so three lines need 3.5.
        // BreakLines adds at least one line, so the subtraction cannot wrap around.
        const float height = kLineHeight * static_cast<float>(block.lines.size() - 1) + 1;
        const bool tooHigh = height * block.scale > room.height + kSlack;
        // A split word counts as overflow, so the text shrinks before it settles for one.
        block.overflows = !wholeWords || block.width > width || tooHigh;
        if (!block.overflows) return;
        if (block.scale > room.leastScale) continue;
        if (room.cut && !room.wrap) {
            Cut(width, block);
            block.overflows = tooHigh;
        }
        return;
    }
}

void TextLayout::Cut(float width, Block& block) const {
    block.width = 0;
    for (Line& line : block.lines) {
        if (line.width > width) {
            std::size_t kept = 0;
            // The ellipsis is now the last glyph, and no spacing follows the last glyph of a line.
            line.width = ellipsis.advance - style.letterSpacing;
            for (; kept < line.glyphs.size() && line.width + line.glyphs[kept].advance <= width; ++kept)
                line.width += line.glyphs[kept].advance;
            // Spaces go, so that the ellipsis follows directly on a word.
            for (; kept > 0 && line.glyphs[kept - 1].character == U' '; --kept)
                line.width -= line.glyphs[kept - 1].advance;
            line.glyphs = line.glyphs.first(kept);
            line.cut = true;
        }
        block.width = std::max(block.width, line.width);
    }
}

bool TextLayout::BreakLines(float width, Block& block) const {
    block.lines.clear();
    block.width = 0;
    bool wholeWords = true;
    std::size_t begin = 0, lastBreak = 0;
    // Every advance includes letter spacing; starting one short leaves it only between glyphs.
    float x = -style.letterSpacing;
    for (std::size_t i = 0; i < glyphs.size();) {
        const char32_t character = glyphs[i].character;
        if (width < kUnlimited && i > begin && MayBreakBetween(glyphs[i - 1].character, character))
            lastBreak = i;
        x += glyphs[i].advance;
        if (character == U'\n') {
            AddLine(begin, i++, block);
        } else if (x > width && character != U' ' && i > begin) {
            wholeWords &= lastBreak > begin;
            // Goes back to measure the glyphs after the break again. With advances of 1 and a
            // width of 4, "ab cd" runs over at 'd', index 4, and returns to 'c', index 3. Without
            // a break in this line, the word is split before the current glyph.
            if (lastBreak > begin) i = lastBreak;
            AddLine(begin, i, block);
        } else {
            ++i;
            continue;
        }
        begin = i;
        x = -style.letterSpacing;
    }
    // Empty text, or text ending in a newline, thus still gets a last, empty line.
    AddLine(begin, glyphs.size(), block);
    return wholeWords;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, Block& block) const {
    while (end > begin && glyphs[end - 1].character == U' ') --end;
    Line line{{glyphs.data() + begin, end - begin}, end > begin ? -style.letterSpacing : 0};
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    block.lines.push_back(line);
    block.width = std::max(block.width, line.width);
}

}  // namespace vantoro
