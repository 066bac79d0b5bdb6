/*
 * Steps the recorded shadow quality round a ring of three, has GCtrl apply it and shows its name.
 * PositionOf gives an index that serves both kOffered and the names in Refresh, so all three must
 * keep the same order.
 */
#include "screens/settings/graphics/ShadowQualityPanel.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "core/util/StringUtility.h"
#include "engine/ui/Label.h"
#include "presentation/music/MusicManager.h"

namespace vantoro {
namespace {

constexpr ShadowQuality kOffered[] = {ShadowQuality::Off, ShadowQuality::High, ShadowQuality::Ultra};

/// Older records hold qualities that are no longer offered: they count as high.
int PositionOf(ShadowQuality quality) {
    return quality == ShadowQuality::Off ? 0 : quality == ShadowQuality::Ultra ? 2 : 1;
}

}  // namespace

void ShadowQualityPanel::Init() {
    // The step is captured by value, so each button keeps its own direction.
    for (const int step : {-1, 1})
        Bind(step < 0 ? ShadowQualityDecreaseButton : ShadowQualityIncreaseButton, [this, step] {
            MusicManager::PlayClick();
            ChangeShadowQuality(step);
        });
}

void ShadowQualityPanel::SetStrings() {
    ShadowQualityText->SetText(StringUtility::FirstLetterToUpper(L::shadowQuality));
    Refresh();
}

void ShadowQualityPanel::Refresh() {
    const std::string_view names[] = {L::qualityOff, L::qualityHigh, L::qualityUltra};
    ShadowQualityValueText->SetText(
        StringUtility::FirstLetterToUpper(names[PositionOf(Record().shadowQuality)]));
}

void ShadowQualityPanel::ChangeShadowQuality(int step) {
    ShadowQuality& quality = Record().shadowQuality;
    // Adding 2 modulo 3 steps back without going negative: from off, (0 + 2) % 3 is 2, ultra. An
    // older quality counts as position 1, so its first step leads to off or ultra.
    if (quality >= ShadowQuality::Off && quality <= ShadowQuality::Ultra)
        quality = kOffered[(PositionOf(quality) + (step > 0 ? 1 : 2)) % 3];
    GCtrl::instance->SetShadows();
    Refresh();
}

}  // namespace vantoro
