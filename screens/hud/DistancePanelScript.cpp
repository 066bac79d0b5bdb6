/*
 * Writes the unit in capitals, again at each enabling.
 */
#include "screens/hud/DistancePanelScript.h"

#include "core/text/L.h"
#include "screens/PanelTools.h"

namespace vantoro {

void DistancePanelScript::SetStrings() { SetUpper(distanceKMPerHourText, L::kmShort); }

}  // namespace vantoro
