/*
 * Paints a single picture: the bitmap if there is one, else the icon, else the box, and nothing at
 * zero alpha.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/draw/Painter.h"

namespace vantoro {

void UiImage::Paint(Painter& painter) {
    if (color.a <= 0) return;
    const Area& area = Rect().placement.area;
    if (bitmap)
        painter.DrawBitmap(area, *bitmap, color);
    else if (icon)
        painter.DrawIcon(area, *icon, shape.fill * color, shape.glow * color);
    else
        painter.DrawBox(area, shape, color);
}

}  // namespace vantoro
