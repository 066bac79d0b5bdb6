#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "track/rooms/TrackTileType.h"

namespace vantoro {

class TrackTileTypeComponent;

/// A tile or a diamond that is out of its pool.
struct LiveTile {
    Ref<TrackTileTypeComponent> component;
    TrackTileType type = TrackTileType::Empty;
    int roomIndex = 0;
    bool intersectedWithCar = false;
};

/// The live tiles in the order they came, so each room's lie together. Index 0 is the oldest.
class LiveTileRing {
public:
    explicit LiveTileRing(int capacity = 0) : slots(capacity) {}

    int Size() const { return size; }
    int Capacity() const { return static_cast<int>(slots.size()); }
    LiveTile& operator[](int index) { return slots[Slot(index)]; }
    const LiveTile& operator[](int index) const { return slots[Slot(index)]; }

    /// A full ring grows by half, with a warning.
    void Add(const LiveTile& tile);
    /// Takes time in proportion to `index`.
    void RemoveAt(int index);
    void Clear() { size = 0; }

private:
    int Slot(int index) const {
        return first + index < Capacity() ? first + index : first + index - Capacity();
    }
    void Grow();

    std::vector<LiveTile> slots;
    int first = 0, size = 0;
};

}  // namespace vantoro
