#pragma once

#include "engine/assets/Image.h"

namespace vantoro {

/// The saved game's cover: a road of light running into the sunset. No cover is larger.
constexpr int kCloudSaveCoverWidth = 320, kCloudSaveCoverHeight = 180;
Image CloudSaveCover();

}  // namespace vantoro
