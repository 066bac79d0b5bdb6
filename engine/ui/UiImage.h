#pragma once

#include <memory>

#include "engine/ui/UiElement.h"
#include "engine/ui/draw/UiShape.h"

namespace vantoro {

class Texture;
struct VectorIcon;

/// A box, an icon or a bitmap that fills its rectangle. As it comes, it is a plain box of `color`.
class UiImage : public UiElement {
public:
    /// Multiplies the whole picture, so its alpha fades it.
    Color color = kWhite;
    UiShape shape;
    /// When set it is drawn in place of the box, in the shape's fill and glow colours.
    std::shared_ptr<const VectorIcon> icon;
    /// An opaque picture. When set it is drawn in place of either.
    std::shared_ptr<Texture> bitmap;
    bool blocksPointer = false;

    void Paint(Painter& painter) override;
    bool BlocksPointer() const override { return blocksPointer; }
};

}  // namespace vantoro
