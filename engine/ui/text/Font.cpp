/*
 * Finds installed font files, chooses a font for each character, shapes text into glyphs and
 * renders single glyphs into masks. FreeType reads the faces and draws; HarfBuzz shapes, but only
 * for fonts that are not ideographic. Fonts are opened at first use and live until the program
 * ends. Shape gives advances as shares of the font size, so its result fits any size, while
 * Rasterize works at one size in pixels.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/ui/draw/Mask.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

// The faces of Noto's collection.
constexpr int kJapaneseFace = 0, kSimplifiedChineseFace = 2;

// Takes the first file of exactly this name, searching the folders in order and in depth. The
// package only serves the message when none is found.
std::string FindFontFile(const std::string& file, const std::string& package) {
    const char* home = std::getenv("HOME");
    for (const fs::path& folder : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts"),
                                   fs::path(home ? home : "") / ".local/share/fonts"}) {
        // With an error code, a folder that is missing or cannot be read ends its own search
        // instead of throwing.
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error))
            if (entry->path().filename() == file) return entry->path().string();
    }
    throw FatalError("The font " + file + " is not installed (package " + package + ")");
}

FT_Library FreeType() {
    // Made while the first font is being constructed, so it is complete before that font is and is
    // destroyed after it. The faces can thus still be released at exit.
    static const auto library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw FatalError("FreeType could not start");
        return std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>(made, FT_Done_FreeType);
    }();
    return library.get();
}

// The font holds its own references to the face, and the face to the blob, so dropping ours leaves
// the font as the one thing to destroy. Its scale is left at HarfBuzz's default, the units per em,
// which Shape relies on.
hb_font_t* OpenShaper(const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

template <bool bold>
Font& Play() {
    static Font font(bold ? "Play-Bold.ttf" : "Play-Regular.ttf", "fonts-play", 0, false);
    return font;
}

// Each combination of arguments has its own static font, so a weight or face is not loaded until a
// character needs it.
template <bool bold, int face>
Font& Noto() {
    static Font font(bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc", "fonts-noto-cjk", face, true);
    return font;
}

}  // namespace

Font& Font::For(char32_t character, bool bold, HanStyle style) {
    Font& play = bold ? Play<true>() : Play<false>();
    // Spaces and control characters stay with the first font without a lookup. For others, glyph
    // index 0 means that it lacks the character.
    if (character <= U' ' || FT_Get_Char_Index(play.face, character)) return play;
    if (style == HanStyle::Japanese) return bold ? Noto<true, kJapaneseFace>() : Noto<false, kJapaneseFace>();
    return bold ? Noto<true, kSimplifiedChineseFace>() : Noto<false, kSimplifiedChineseFace>();
}

Font::Font(const char* file, const char* package, int faceIndex, bool ideographic)
    : ideographic(ideographic) {
    const std::string path = FindFontFile(file, package);
    if (FT_New_Face(FreeType(), path.c_str(), faceIndex, &face))
        throw FatalError("Cannot read the font " + path);
    // Ideographs and kana map straight to glyphs, which spares reading that font's large layout tables.
    if (!ideographic) shaper = OpenShaper(path);
}

Font::~Font() {
    // A font without a shaper passes null here, which HarfBuzz ignores.
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

void Font::Shape(std::u32string_view text, std::vector<Glyph>& glyphs) const {
    // An advance of 500 in a font of 1000 units per em becomes 0.5, which is 10 pixels at size 20.
    const float em = face->units_per_EM;
    glyphs.clear();
    if (!shaper) {
        for (std::uint32_t i = 0; i < text.size(); ++i) {
            const FT_UInt index = FT_Get_Char_Index(face, text[i]);
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            glyphs.push_back({index, i, static_cast<float>(advance) / em});
        }
        return;
    }
    // Figures of one width keep a running number still, and ligatures would defeat letter spacing.
    static constexpr hb_feature_t kFeatures[] = {{HB_TAG('t', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END},
                                                 {HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END}};
    // One buffer serves all fonts, which saves allocations but means that calls must not overlap
    // on different threads.
    static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                   hb_buffer_destroy);
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    // Guessing only fills in what is unset, so the direction stays left to right and just the
    // script and language are found.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper, buffer.get(), kFeatures, std::size(kFeatures));
    // There may be fewer or more glyphs than characters. After shaping, `codepoint` holds a glyph
    // index, and `cluster` the position in the text that the glyph came from.
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em});
}

Mask Font::Rasterize(std::uint32_t glyph, float pixels, float shift) const {
    // Light hinting puts small Latin and Cyrillic letters' flat strokes on whole pixels.
    const int hinting = ideographic || pixels > 48 ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // FreeType counts in 64ths, and at 72 dots per inch a point is a pixel: 13.5 pixels become
    // 864. A failure here or in rendering gives an empty mask.
    if (FT_Set_Char_Size(face, 0, std::lround(pixels * 64), 72, 72) ||
        FT_Load_Glyph(face, glyph, hinting | FT_LOAD_NO_BITMAP))
        return {};
    // Must come before rendering, so that a shift by part of a pixel shows in the coverage; 0.25
    // becomes 16.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * 64), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Mask mask(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    mask.left = face->glyph->bitmap_left;
    // `bitmap_top` is the height of the top edge above the baseline: 10 with 14 rows puts the
    // bottom at -4.
    mask.bottom = face->glyph->bitmap_top - mask.height;
    // The bitmap's rows run from the top and the mask's from the bottom, so row 0 takes the last
    // one. Rows are `pitch` bytes apart, which may be more than the width. A glyph without ink,
    // such as a space, has nothing to copy.
    for (int y = 0; y < mask.height && mask.width > 0; ++y)
        std::copy_n(bitmap.buffer + (mask.height - 1 - y) * bitmap.pitch, mask.width, &mask.At(0, y));
    return mask;
}

}  // namespace vantoro
