/*
 * Steps the recorded tyre smoke quality round a ring of three, has GCtrl apply it and shows its
 * name. The enum's number is itself the index into the names, so both must keep the same order.
 */
#include "screens/settings/graphics/TireSmokePanelScript.h"

#include <stdexcept>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "core/util/StringUtility.h"
#include "engine/ui/Label.h"
#include "presentation/music/MusicManager.h"

namespace vantoro {
namespace {

// Sizes the names and sets the wrap, so a further quality needs a name as well as a higher count.
constexpr unsigned kQualityCount = 3;

}  // namespace

void TireSmokePanelScript::Init() {
    for (const int step : {-1, 1})
        Bind(step < 0 ? TireSmokeQualityDecreaseButton : TireSmokeQualityIncreaseButton, [this, step] {
            MusicManager::PlayClick();
            ChangeTireSmokeQuality(step);
        });
}

void TireSmokePanelScript::SetStrings() {
    TireSmokeQualityText->SetText(StringUtility::FirstLetterToUpper(L::tireSmokeQuality));
    Refresh();
}

void TireSmokePanelScript::Refresh() {
    const std::string_view names[kQualityCount] = {L::qualityOff, L::qualityMedium, L::qualityHigh};
    const auto number = static_cast<unsigned>(Record().tireSmokeQuality);
    // An unknown quality leaves the label as it was instead of reading past the names.
    if (number < kQualityCount)
        TireSmokeQualityValueText->SetText(StringUtility::FirstLetterToUpper(names[number]));
}

void TireSmokePanelScript::ChangeTireSmokeQuality(int step) {
    TireSmokeQuality& quality = Record().tireSmokeQuality;
    const auto number = static_cast<unsigned>(quality);
    // Thrown before the record changes; as the number is unsigned, a negative quality is caught
    // too.
    if (number >= kQualityCount) throw std::invalid_argument("tireSmokeQuality: " + NameOf(quality));
    // Adding 2 steps back without going below zero: (0 + 2) % 3 is 2.
    quality = static_cast<TireSmokeQuality>((number + (step > 0 ? 1 : kQualityCount - 1)) % kQualityCount);
    GCtrl::instance->SetTireSmoke();
    Refresh();
}

}  // namespace vantoro
