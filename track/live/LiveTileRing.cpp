/*
 * Keeps live tiles in age order in a vector whose ends wrap round.
 */
#include "track/live/LiveTileRing.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace vantoro {

void LiveTileRing::Add(const LiveTile& tile) {
    if (size == Capacity()) Grow();
    (*this)[size++] = tile;
}

void LiveTileRing::RemoveAt(int index) {
    // Older tiles move up one place over the gap, which frees the front slot.
    for (; index > 0; --index) (*this)[index] = (*this)[index - 1];
    first = Slot(1);
    --size;
}

void LiveTileRing::Grow() {
    Log::Warning("The ring of live tiles reached its limit of {}", size);
    // Rotated so that the oldest sits in slot 0, else the new slots would open in the middle of
    // the order.
    std::rotate(slots.begin(), slots.begin() + std::exchange(first, 0), slots.end());
    slots.resize(std::max(size + 1, size * 3 / 2));
}

}  // namespace vantoro
