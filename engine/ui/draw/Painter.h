#pragma once

#include "engine/platform/Display.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/draw/MaskAtlas.h"
#include "engine/ui/draw/QuadBatcher.h"
#include "engine/ui/draw/UiShape.h"

namespace vantoro {

class Font;
class Texture;
struct VectorIcon;

/// Turns boxes, icons, bitmaps and glyphs in canvas units into clipped quads on whole pixels.
class Painter {
public:
    struct Glyph {
        const Font* font;
        std::uint32_t index;
        float size;
        bool blurred;
        bool figure = false;
    };

    /// `target` is the framebuffer's size.
    void Begin(PixelSize target);
    /// What follows belongs to this rectangle. Returns false when none of it would show.
    bool MoveTo(const Placement& placement);
    void Flush() { batcher.Flush(); }

    void DrawBox(const Area& area, const UiShape& shape, Color tint);
    void DrawIcon(const Area& area, const VectorIcon& icon, Color color, Color glow);
    /// Takes a draw call of its own.
    void DrawBitmap(const Area& area, Texture& bitmap, Color tint);
    /// Comes before the glyphs in that area. Returns false when it is clipped away.
    bool BeginMasks(const Area& area);
    /// `pen` is on the baseline.
    void DrawGlyph(Vec2 pen, const Glyph& glyph, Color color);

private:
    struct Box;

    Vec2 ToPixels(Vec2 point) const { return (point * zoom + shift) * scale; }
    Area ToPixels(const Area& area) const { return {ToPixels(area.min), ToPixels(area.max)}; }
    Color32 Premultiplied(Color color) const;
    void AddOutlinedBox(const Box& box, float outwards, float inwards);
    void AddBoxPart(QuadKind kind, const Area& part, const Box& box);
    void AddMask(Vec2 origin, float magnification, const MaskAtlas::Entry& entry, Color color);
    /// `place` counts thirds of a pixel.
    const MaskAtlas::Entry& CachedGlyph(const Glyph& glyph, float pixels, int place);
    void CacheFigures(Glyph figure, float pixels, int places);
    template <class Make>
    const MaskAtlas::Entry& Cached(const MaskAtlas::Key& key, Make&& make);
    template <class Vertex>
    void AddQuad(QuadKind kind, const Area& pixels, Vertex&& vertexAt);

    QuadBatcher batcher;
    MaskAtlas atlas;
    Vec2 targetSize;
    // Of the current rectangle.
    Area clip;
    float scale = 1, zoom = 1, alpha = 1;
    Vec2 shift;
};

}  // namespace vantoro
