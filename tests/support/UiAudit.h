#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace vantoro {

class Label;
class UiElement;

/// What a player would find wrong with the interface as it stands, one line for each fault: a label that
/// is clipped, overlaps another, is off the screen, lacks a glyph or shows a marker text; a control that is
/// off the screen, overlaps another or cannot be reached from the focus. What is only scrolled out of view
/// is checked too. Use it as `EXPECT_THAT(AuditInterface(), IsEmpty())`.
std::vector<std::string> AuditInterface();

/// The first visible label that holds `text`, or null.
Label* FindLabel(std::string_view text);
/// Scrolls the element into view at once, and returns its middle in screen pixels.
Vec2 PointOn(const UiElement& element);

}  // namespace vantoro
