#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/UiElement.h"

namespace vantoro {

class TextLayout;

/// Text in a rectangle. It understands line breaks, <b>bold</b> and <color=#RRGGBB>colour</color>.
class Label : public UiElement {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    /// Cheap enough for every frame: it allocates only for a text longer than any before.
    void SetText(std::string_view value) { text.assign(value); }

    Color color = kWhite;
    /// A soft halo behind the letters: bright for neon, dark to stand out from the scene.
    Color halo = kClear;
    float fontSize = 30;
    /// A text too large for its rectangle shrinks, down to this share of `fontSize`.
    float leastScale = 0.6f;
    float letterSpacing = 0;  ///< As a share of the font size.
    Vec2 alignment = Anchor::kCentre;
    bool bold = false;
    bool wrap = false;
    /// A line still too long at the least scale ends where it fits, in an ellipsis, rather than running out.
    bool cut = false;
    bool capitals = false;  ///< Shows a text without tags in upper case, whatever its own.

    /// Where the lines lie, in canvas units, as of the last layout.
    Area TextArea() const;
    /// Whether, shrunk as far as it may, it still overflows its rectangle or has to split a word.
    bool Overflows() const;
    /// Whether it holds a character that no font has.
    bool LacksGlyphs() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter) override;

private:
    TextLayout& Shaped() const;
    void PaintGlyphs(Painter& painter, bool asHalo) const;

    std::string text;
    std::unique_ptr<TextLayout> layout;
};

}  // namespace vantoro
