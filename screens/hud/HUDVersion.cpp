/*
 * Sets the label once; later changes to `version` do not show.
 */
#include "screens/hud/HUDVersion.h"

#include "engine/ui/Label.h"

namespace vantoro {

void HUDVersion::OnFirstFrame() { GetObject().Get<Label>()->SetText(version); }

}  // namespace vantoro
