/*
 * Tells whether some UI element lies under the given point.
 */
#pragma once

#include "engine/ui/Ui.h"

namespace vantoro::UIUtility {

inline bool IsPointerOverUIObject(Vec2 point) { return Ui::HitTest(point) != nullptr; }

}  // namespace vantoro::UIUtility
