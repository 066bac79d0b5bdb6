#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/Font.h"

namespace vantoro {

/// A marked-up text as glyphs and lines. Lengths are in ems, so the lines are the same at any screen size.
/// It keeps its buffers, and works again only when what it is given changes.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kCapitalHeight = 0.66f;

    /// There is room for this many characters from the start, so that a growing number allocates nothing.
    static constexpr std::size_t kUsualLength = 24;

    struct Style {
        bool bold = false, capitals = false;
        float letterSpacing = 0;
        HanStyle han{};
        bool operator==(const Style&) const = default;
    };
    struct Glyph {
        const Font* font;
        std::uint32_t index;
        char32_t character;
        float advance;
        std::optional<Color32> color;
    };
    struct Line {
        std::span<const Glyph> glyphs;
        float width;
        bool cut = false;  ///< It ends where it still fits, and an ellipsis follows its glyphs.
    };
    /// The room for the text, in ems of its full size.
    struct Room {
        float width = -1, height = 0;
        float leastScale = 1;
        bool wrap = false;
        /// A line still too long at the least scale ends where it fits, in an ellipsis.
        bool cut = false;
        bool operator==(const Room&) const = default;
    };
    struct Block {
        float scale = 1;
        float width = 0;  ///< In ems of the scaled size.
        bool overflows = false;
        std::vector<Line> lines;
    };

    void SetText(const std::string& markup, Style style);
    /// Without wrapping or shrinking.
    float NaturalWidth() const { return naturalWidth; }
    /// With all the height it wants.
    float HeightIn(Room room);
    /// At the largest scale that fits.
    const Block& Fit(Room room);
    bool LacksGlyphs() const;
    /// What a cut line ends in.
    const Glyph& Ellipsis() const { return ellipsis; }

private:
    struct Fitting {
        Room room;
        Block block;
    };

    void ShapeMarkup(std::string_view markup);
    void ShapeEllipsis();
    void Refit(Fitting& fitting, Room room) const;
    /// Returns false when a word had to be split.
    bool BreakLines(float width, Block& block) const;
    void AddLine(std::size_t begin, std::size_t end, Block& block) const;
    void Cut(float width, Block& block) const;

    std::string source;
    Style style;
    std::vector<Glyph> glyphs;
    Glyph ellipsis{};
    float naturalWidth = 0;
    Fitting measured, fitted;
};

}  // namespace vantoro
