#pragma once

#include <cstdint>
#include <map>

#include "engine/render/resources/GlObject.h"
#include "engine/ui/Area.h"

namespace vantoro {

struct Mask;

/// One texture that holds the glyphs and icons in use, each at the very size it is drawn.
class MaskAtlas {
public:
    struct Key {
        std::uintptr_t source;  ///< The address of a font or an icon.
        std::uint32_t glyph;
        int quarterPixels, shift;
        bool blurred;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Area pixels;  ///< From the point it is drawn at.
        Area uv;
    };

    const Entry* Find(const Key& key) const;
    /// Null when there is no room left.
    const Entry* Add(const Key& key, const Mask& mask);
    /// Forgets every entry, and grows unless it is at its largest.
    void MakeRoom();
    void Bind();
    float Side() const { return static_cast<float>(side); }

private:
    void StartAfresh();

    int side = 1024;
    std::map<Key, Entry> entries;
    GlObject texture{GlObject::Kind::Texture};
    int shelfLeft = 0, shelfBottom = 0, shelfHeight = 0;  // It fills row by row.
};

}  // namespace vantoro
