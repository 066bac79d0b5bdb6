/*
 * Places the panel when it is enabled, so a newly chosen pause button position takes effect the
 * next time that happens.
 */
#include "screens/hud/CornerPanel.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/ui/UiRect.h"

namespace vantoro {

void CornerPanel::OnEnable() {
    const bool right = corner == ButtonPosition::BottomRight || corner == ButtonPosition::TopRight;
    const bool top = corner == ButtonPosition::TopLeft || corner == ButtonPosition::TopRight;
    // With roomForButton 80 and the pause button in the same right-hand corner, the x offset is
    // -80; in a left-hand corner it is 80.
    const float aside = GCtrl::instance->global->pausePosition == corner ? roomForButton : 0;
    GetObject().Get<UiRect>()->Place({right ? 1.f : 0.f, top ? 1.f : 0.f}, {right ? -aside : aside, 0});
}

}  // namespace vantoro
