#pragma once

#include <array>

namespace vantoro {

struct StereoFrame {
    float left = 0, right = 0;
};

/// Sound is mixed a block at a time: about 1.5 ms.
inline constexpr int kBlockFrames = 64;
using Block = std::array<StereoFrame, kBlockFrames>;

}  // namespace vantoro
