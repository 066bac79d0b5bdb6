/*
 * Packs coverage masks into one single-channel texture, in rows that fill from left to right and
 * stack from the bottom up. A caller looks for a mask with Find and uploads a missing one with
 * Add. After a null from Add it draws what still uses the texture, calls MakeRoom and adds again.
 * MakeRoom drops every entry, so pointers from Find and Add end there.
 */
#include "engine/ui/draw/MaskAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/ui/draw/Mask.h"

namespace vantoro {
namespace {

/// With a clear pixel all round, so that filtering never reads a neighbour.
Mask Framed(const Mask& mask) {
    Mask framed(mask.width + 2, mask.height + 2);
    framed.left = mask.left - 1;
    framed.bottom = mask.bottom - 1;
    for (int y = 0; y < mask.height; ++y)
        std::copy_n(mask.coverage.begin() + y * mask.width, mask.width, &framed.At(1, y + 1));
    return framed;
}

Area AreaOf(int left, int bottom, const Mask& mask) {
    const Vec2 corner{static_cast<float>(left), static_cast<float>(bottom)};
    return {corner, corner + Vec2{static_cast<float>(mask.width), static_cast<float>(mask.height)}};
}

}  // namespace

const MaskAtlas::Entry* MaskAtlas::Find(const Key& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const MaskAtlas::Entry* MaskAtlas::Add(const Key& key, const Mask& bare) {
    const Mask mask = Framed(bare);
    // A row is as tall as its tallest mask. At side 1024, a mask 40 wide that would start at 1000
    // opens a new row.
    if (shelfLeft + mask.width > side) {
        shelfBottom += shelfHeight;
        shelfLeft = shelfHeight = 0;
    }
    if (mask.width > side || shelfBottom + mask.height > side) return nullptr;
    Bind();
    // Mask rows are packed without padding, while GL by default expects each to start on a
    // multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfLeft, shelfBottom, mask.width, mask.height, GL_RED,
                    GL_UNSIGNED_BYTE, mask.coverage.data());
    const Entry entry{AreaOf(mask.left, mask.bottom, mask),
                      AreaOf(shelfLeft, shelfBottom, mask).Scaled(1 / Side())};
    shelfLeft += mask.width;
    shelfHeight = std::max(shelfHeight, mask.height);
    return &(entries[key] = entry);
}

void MaskAtlas::MakeRoom() {
    constexpr int kLargestSide = 2048;
    // The uv of an entry are fractions of the side, so they are worthless once it grows, and
    // StartAfresh must follow.
    side = std::min(side * 2, kLargestSide);
    Bind();
    StartAfresh();
}

void MaskAtlas::StartAfresh() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    entries.clear();
    shelfLeft = shelfBottom = shelfHeight = 0;
}

void MaskAtlas::Bind() {
    const bool made = texture.Made();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (made) return;
    StartAfresh();
    // Coverage reads as premultiplied white, so that masks and bitmaps share a program.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // The default filter wants mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace vantoro
