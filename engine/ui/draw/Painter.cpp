/*
 * Converts canvas units to pixels, cuts each quad to the clip area and hands it to the batcher,
 * taking glyph and icon masks from the atlas. Begin sets up the frame, then MoveTo sets the scale,
 * zoom, shift, alpha and clip that the draw calls use until the next MoveTo. Glyphs need
 * BeginMasks first, because DrawGlyph claims no area itself. Quads wait in the batcher until a
 * flush, and the glyphs and icons among them count on the atlas being bound and unchanged until
 * then.
 */
#include "engine/ui/draw/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/resources/Texture.h"
#include "engine/ui/draw/Mask.h"
#include "engine/ui/draw/VectorIcon.h"
#include "engine/ui/text/Font.h"

namespace vantoro {
namespace {

// In pixels.
constexpr float kLargestMask = 480;  // Anything larger is magnified.
constexpr float kSmallText = 40;     // Below this, glyphs are placed to a third of a pixel.
constexpr float kLargestRunningFigure = 128;
constexpr float kLargeInterior = 48;

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

int BlurRadius(float pixels) { return std::max(static_cast<int>(pixels * 0.11f), 2); }

MaskAtlas::Key KeyOf(const Painter::Glyph& glyph, float pixels, int place) {
    return {reinterpret_cast<std::uintptr_t>(glyph.font), glyph.index, RoundToInt(4 * pixels), place,
            glyph.blurred};
}

bool IsPlain(const UiShape& shape) {
    return shape.radius == 0 && shape.chamfer == 0 && shape.slant == 0 && shape.borderWidth == 0 &&
           shape.glowWidth == 0;
}

}  // namespace

struct Painter::Box {
    Area pixels;
    const UiShape& shape;
    Color tint;
    QuadVertex common;
};

void Painter::Begin(PixelSize target) {
    targetSize = {static_cast<float>(target.width), static_cast<float>(target.height)};
    glEnable(GL_BLEND);
    // Colours arrive multiplied by their alpha, so they are added whole: white at 0.25 over grey
    // at 0.4 gives 0.25 + 0.75 * 0.4 = 0.55. The target keeps its own alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    atlas.Bind();
}

bool Painter::MoveTo(const Placement& placement) {
    // ToPixels reads scale, zoom and shift, so they are set before the clip. A target half as wide
    // as the display halves the scale.
    scale = placement.pixelsPerUnit * targetSize.x / static_cast<float>(Display::Width());
    zoom = placement.zoom;
    shift = placement.shift;
    alpha = placement.alpha * placement.fade;
    // The screen's own edge does not move with an animation, as a list's does.
    const Area pixels = placement.scrollView ? ToPixels(placement.clip) : Area{{}, targetSize};
    clip = {Rounded(pixels.min), Rounded(pixels.max)};
    return alpha > 0;
}

Color32 Painter::Premultiplied(Color color) const {
    return Color32::From(color.WithAlpha(1) * Clamp01(color.a * alpha));
}

// The clip cuts the quad itself, and vertexAt is asked about the corners that remain, so its
// values must be linear in the point for the picture to stay put. With no scissor to set,
// rectangles with different clips can share a draw call.
template <class Vertex>
void Painter::AddQuad(QuadKind kind, const Area& pixels, Vertex&& vertexAt) {
    const Area shown = pixels.Within(clip);
    if (shown.Empty()) return;
    const auto corner = [&](float x, float y) {
        QuadVertex vertex = vertexAt(Vec2{x, y});
        vertex.position = {2 * x / targetSize.x - 1, 2 * y / targetSize.y - 1};
        return vertex;
    };
    batcher.Add(kind, {corner(shown.min.x, shown.min.y), corner(shown.max.x, shown.min.y),
                       corner(shown.min.x, shown.max.y), corner(shown.max.x, shown.max.y)});
}

void Painter::DrawBox(const Area& area, const UiShape& shape, Color tint) {
    if (area.Empty()) return;
    Area pixels{Rounded(ToPixels(area.min)), Rounded(ToPixels(area.max))};
    // A line from 10.6 to 10.9 rounds to nothing at 11, and this keeps it one pixel thick.
    pixels.max = {std::max(pixels.max.x, pixels.min.x + 1), std::max(pixels.max.y, pixels.min.y + 1)};
    const float unit = scale * zoom;
    const Vec2 half = pixels.Size() / 2;
    const float border = shape.borderWidth > 0 ? std::max(std::round(shape.borderWidth * unit), 1.f) : 0;
    const float glow = shape.glow.a > 0.004f ? shape.glowWidth * unit : 0;
    const float radius = std::min({shape.radius * unit, half.x, half.y}), chamfer = shape.chamfer * unit;
    const Box box{pixels,
                  shape,
                  tint,
                  {.outline = {half.x, half.y, radius, chamfer},
                   .widths = {border, glow},
                   .border = Premultiplied(shape.border * tint),
                   .glow = Premultiplied(glow > 0 ? shape.glow * tint : kClear)}};
    // The middle must stay clear of the corners. On the diagonal a round one takes about 0.3 of
    // its radius from each side, and a cut with equal legs takes half a leg, so 0.6 covers both. A
    // chamfer of 12 with a border of 2 gives 7.2 + 2 + 1, rounded up to 11.
    if (IsPlain(shape))
        AddBoxPart(QuadKind::Plain, pixels, box);
    else
        AddOutlinedBox(box, std::ceil(glow), std::ceil(std::max(radius, chamfer) * 0.6f + border + 1));
}

/// The outline reaches that far out and in. A wide box's middle is spared the arithmetic of its edge.
void Painter::AddOutlinedBox(const Box& box, float outwards, float inwards) {
    // Rows shift sideways in proportion to their height above the centre. A slant of 0.25 on a box
    // 100 high moves its top by 12.5, rounded up to 13.
    const float lean = std::ceil(std::abs(box.shape.slant) * box.pixels.Size().y / 2);
    const Area outer = box.pixels.Grown(outwards + lean), inner = box.pixels.Grown(-inwards - lean);
    if (inner.Empty() || inner.Size().x < kLargeInterior) return AddBoxPart(QuadKind::Box, outer, box);
    if (box.shape.fill.a > 0 || box.shape.fillEnd.value_or(kClear).a > 0)
        AddBoxPart(QuadKind::Plain, inner, box);
    // Two strips of full width and two between them meet without overlap, since translucent pixels
    // drawn twice would show.
    AddBoxPart(QuadKind::Box, {outer.min, {outer.max.x, inner.min.y}}, box);
    AddBoxPart(QuadKind::Box, {{outer.min.x, inner.max.y}, outer.max}, box);
    AddBoxPart(QuadKind::Box, {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, box);
    AddBoxPart(QuadKind::Box, {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, box);
}

void Painter::AddBoxPart(QuadKind kind, const Area& part, const Box& box) {
    if (part.Within(clip).Empty()) return;
    const UiShape& shape = box.shape;
    const Area& pixels = box.pixels;
    // Comes before the quad is added, because a claim may flush, and the quad belongs after that.
    batcher.Claim(kind, part.Within(clip));
    AddQuad(kind, part, [&](Vec2 point) {
        // Measured over the whole box, so that a gradient runs on unbroken from part to part.
        const float along = shape.horizontal ? InverseLerp(pixels.min.x, pixels.max.x, point.x)
                                             : InverseLerp(pixels.max.y, pixels.min.y, point.y);
        QuadVertex vertex = box.common;
        vertex.local = point - pixels.Centre();
        // Undoes the slant, so that the outline can be measured upright: at 0.25, a point 60 right
        // and 40 up counts as 50 right.
        vertex.local.x -= shape.slant * vertex.local.y;
        vertex.fill = Premultiplied(Lerp(shape.fill, shape.fillEnd.value_or(shape.fill), along) * box.tint);
        return vertex;
    });
}

template <class Make>
const MaskAtlas::Entry& Painter::Cached(const MaskAtlas::Key& key, Make&& make) {
    if (const auto* entry = atlas.Find(key)) return *entry;
    const float pixels = static_cast<float>(key.quarterPixels) / 4;
    const Mask mask = key.blurred ? make(pixels).Blurred(BlurRadius(pixels)) : make(pixels);
    if (const auto* entry = atlas.Add(key, mask)) return *entry;
    // Waiting quads still point into the atlas as it is, so they are drawn before it is emptied.
    // That also drops the caller's claim, and the new one spans the clip because the exact area is
    // not known here. The last Add needs a mask that fits an empty atlas: an icon of 480, blurred
    // by 52, takes 480 + 4 * 52 + 2 = 690 of 2048.
    batcher.Flush();
    batcher.Claim(QuadKind::Mask, clip);
    atlas.MakeRoom();
    return *atlas.Add(key, mask);
}

bool Painter::BeginMasks(const Area& area) {
    const Area shown = ToPixels(area).Within(clip);
    if (!shown.Empty()) batcher.Claim(QuadKind::Mask, shown);
    return !shown.Empty();
}

void Painter::DrawIcon(const Area& area, const VectorIcon& icon, Color color, Color glow) {
    if (!BeginMasks(area)) return;
    // Zoom is left out of the size and goes into the magnification, so an animation reuses one
    // mask.
    const float wanted = std::max(std::round(std::min(area.Size().x, area.Size().y) * scale), 1.f);
    const float pixels = std::min(wanted, kLargestMask);
    const Vec2 corner = ToPixels(area.Centre()) - Vec2{wanted, wanted} * (zoom / 2);
    for (const bool blurred : {true, false}) {
        if (blurred && glow.a <= 0) continue;
        const MaskAtlas::Key key{reinterpret_cast<std::uintptr_t>(&icon), 0, 4 * static_cast<int>(pixels), 0,
                                 blurred};
        const auto& entry = Cached(key, [&](float side) { return icon.Rasterize(static_cast<int>(side)); });
        AddMask(zoom == 1 ? Rounded(corner) : corner, zoom * wanted / pixels, entry, blurred ? glow : color);
    }
}

void Painter::DrawBitmap(const Area& area, Texture& bitmap, Color tint) {
    const Area pixels{Rounded(ToPixels(area.min)), Rounded(ToPixels(area.max))};
    // What waits needs the atlas and lies beneath, so it goes out before the bitmap is bound. The
    // second flush draws the bitmap while it is bound, and binding the atlas again restores what
    // later masks expect.
    batcher.Flush();
    bitmap.Bind();
    AddQuad(QuadKind::Mask, pixels, [&](Vec2 point) {
        return QuadVertex{.local = {InverseLerp(pixels.min.x, pixels.max.x, point.x),
                                    InverseLerp(pixels.min.y, pixels.max.y, point.y)},
                          .fill = Premultiplied(tint)};
    });
    batcher.Flush();
    atlas.Bind();
}

void Painter::DrawGlyph(Vec2 pen, const Glyph& glyph, Color color) {
    const float wanted = std::max(glyph.size * scale, 1.f), pixels = std::min(wanted, kLargestMask);
    const int places = pixels < kSmallText && !glyph.blurred && zoom == 1 ? 3 : 1;
    Vec2 origin = ToPixels(pen);
    int place = 0;
    if (zoom == 1) {
        // Rounds to the nearest place. With three, 10.4 becomes 10.57, so origin 10 and place 1,
        // while 10.9 becomes 11.07, so origin 11 and place 0. With one place it is plain rounding.
        const float x = origin.x + 0.5f / static_cast<float>(places);
        origin = {std::floor(x), std::round(origin.y)};
        place = static_cast<int>((x - origin.x) * static_cast<float>(places));
    }
    if (glyph.figure && pixels < kLargestRunningFigure && !atlas.Find(KeyOf(glyph, pixels, place)))
        CacheFigures(glyph, pixels, places);
    AddMask(origin, zoom * wanted / pixels, CachedGlyph(glyph, pixels, place), color);
}

const MaskAtlas::Entry& Painter::CachedGlyph(const Glyph& glyph, float pixels, int place) {
    return Cached(KeyOf(glyph, pixels, place), [&](float size) {
        return glyph.font->Rasterize(glyph.index, size, static_cast<float>(place) / 3);
    });
}

/// All ten at once, so that a running number never has to stop a frame for a figure it has not yet shown.
void Painter::CacheFigures(Glyph figure, float pixels, int places) {
    std::vector<Font::Glyph> figures;
    figure.font->Shape(U"0123456789", figures);
    for (const Font::Glyph& shaped : figures) {
        figure.index = shaped.index;
        for (int place = 0; place < places; ++place) CachedGlyph(figure, pixels, place);
    }
}

void Painter::AddMask(Vec2 origin, float magnification, const MaskAtlas::Entry& entry, Color color) {
    const Area pixels{origin + entry.pixels.min * magnification, origin + entry.pixels.max * magnification};
    const Color32 fill = Premultiplied(color);
    AddQuad(QuadKind::Mask, pixels, [&](Vec2 point) {
        // From pixels back to the atlas: at magnification 1.25 and side 1024, 80 pixels along is
        // 64 texels, or 0.0625.
        return QuadVertex{.local = entry.uv.min + (point - pixels.min) / (magnification * atlas.Side()),
                          .fill = fill};
    });
}

}  // namespace vantoro
