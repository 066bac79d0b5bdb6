#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vec.h"

namespace vantoro {

class SceneObject;
class Selectable;
class System;
class UiRect;

/// Chinese and Japanese share characters, but draw many of them differently.
enum class HanStyle { Japanese, SimplifiedChinese };

/// The interface as a whole. It reads the mouse, touches, arrow keys, Enter, the d-pad, the left stick and
/// the south button by itself, before the frame's updates.
namespace Ui {

std::unique_ptr<System> MakeSystem();

/// The topmost rectangle that stops the pointer at this screen point, or null.
UiRect* HitTest(Vec2 screenPoint);
/// Lays everything out now, and returns the active rectangles from back to front.
const std::vector<UiRect*>& Layout();

/// Whether this object's rectangle shows, but is still fading in, too faint to have been seen.
bool IsAppearing(const SceneObject& object);

/// The control that has the focus, or null. See also Selectable::Select.
Selectable* Selected();
void ClearSelection();
/// Where the focus would go from `from` in a direction such as {0, 1} for up, or null.
Selectable* Neighbour(const Selectable& from, Vec2 direction);

void SetHanStyle(HanStyle style);

}  // namespace Ui
}  // namespace vantoro
