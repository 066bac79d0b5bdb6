#pragma once

#include <string>

namespace vantoro {

/// One room of the endless track, driven by itself between two straights. Getting past it is a win.
struct RoomTrial {
    std::string name;      ///< Of its file, without folder and ending.
    float difficulty = 0;  ///< 0 to 1. It is raised to the least at which the room appears.
    bool reversed = false;

    /// Replaces the track of a zen run that is just starting. Returns the serial number of the last room.
    int Lay() const;
};

}  // namespace vantoro
