#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/resources/GlObject.h"
#include "engine/ui/Area.h"

namespace vantoro {

/// Each has a program of its own, no dearer than it need be. Of quads drawn together, later kinds are on top.
enum class QuadKind { Plain, Box, Mask };

/// What ui/interface.glsl reads. Lengths are in pixels, and colours are premultiplied.
struct QuadVertex {
    Vec2 position;  ///< -1 to 1 across the screen.
    Vec2 local;     ///< A box's point from its centre, or a mask's place in the atlas.
    Vec4 outline;   ///< Half width, half height, radius, chamfer.
    Vec2 widths;    ///< Of the border and the glow.
    Color32 fill, border, glow;
};

/// Draws quads in few calls: all of a kind together, for as long as that does not change the picture.
class QuadBatcher {
public:
    /// Announces quads of that kind within `bounds`, which must end up over all that came before.
    void Claim(QuadKind kind, const Area& bounds);
    /// Bottom left, bottom right, top left, top right.
    void Add(QuadKind kind, const std::array<QuadVertex, 4>& corners);
    /// The atlas is bound.
    void Flush();

private:
    struct Batch {
        std::vector<QuadVertex> vertices;
        std::vector<Area> claims;
        GlObject program{GlObject::Kind::Program};
    };

    void BindBuffer();

    std::array<Batch, 3> batches;
    GlObject vertexArray{GlObject::Kind::VertexArray}, buffer{GlObject::Kind::Buffer};
};

}  // namespace vantoro
