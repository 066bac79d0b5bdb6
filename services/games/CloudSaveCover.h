#pragma once

#include "engine/assets/Image.h"

namespace vantoro {

/// The saved game's cover: a road of light running into the sunset.
Image CloudSaveCover();

}  // namespace vantoro
