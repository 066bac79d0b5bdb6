#pragma once

#include <vector>

#include "engine/math/Vec.h"

namespace vantoro {

class ScrollView;
class Selectable;
class UiRect;

/// Which control lies where, among rectangles that have just been laid out. A direction is one of the four
/// unit vectors along the axes.
namespace Navigation {

using Rects = std::vector<UiRect*>;

bool CanFocus(const Selectable* control);
/// The next control that way. A scroll view is walked to its end before it is left.
Selectable* Next(const Rects& rects, const Selectable& from, Vec2 direction);
/// Where up or down comes round to, past the last control.
Selectable* WrapAround(const Rects& rects, const Selectable& from, Vec2 direction);
/// The list, if any, that is to be scrolled to its end before the focus goes on to `next`, so that all its
/// text can be read: the one being left, or one without controls.
ScrollView* ListToScroll(const Rects& rects, const Selectable& from, const Selectable* next);
Selectable* Nearest(const Rects& rects, Vec2 screenPoint);

}  // namespace Navigation
}  // namespace vantoro
