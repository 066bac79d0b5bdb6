#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Ui.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace vantoro {

struct Mask;

/// One face of an installed typeface, mapped from its file when first needed. Lengths are in ems.
class Font {
public:
    struct Glyph {
        std::uint32_t index;    ///< 0 when the font lacks the character.
        std::uint32_t cluster;  ///< Where its character is in the text.
        float advance;
    };

    /// The game's typeface if it has the character, else the Chinese or Japanese one. Throws FatalError
    /// when that is not installed.
    static Font& For(char32_t character, bool bold, HanStyle style);
    Font(const char* file, const char* package, int faceIndex, bool ideographic);
    ~Font();

    void Shape(std::u32string_view text, std::vector<Glyph>& glyphs) const;
    /// `pixels` to the em, and `shift` pixels to the right.
    Mask Rasterize(std::uint32_t glyph, float pixels, float shift) const;
    /// How far below the baseline its glyphs go, to be centred on the capitals beside them.
    float Drop() const { return ideographic ? 0.05f : 0; }

private:
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    bool ideographic;
};

}  // namespace vantoro
