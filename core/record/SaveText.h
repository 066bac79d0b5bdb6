#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/record/Global.h"

/// The record as the scrambled one-line XML of its files (docs/saves.md). None of this needs a scene.
namespace vantoro::SaveText {

/// Hundreds of times a real save's size.
inline constexpr std::size_t kMostBytes = 4 << 20;

/// Of the best distances, only those that are still the best of some period are written. What another build
/// of the game wrote is written back after the rest, but where it would make the text longer than Read takes:
/// then its longest elements are dropped, as few as that takes, from the record too. A text longer than Read
/// takes without them throws.
std::string Write(Global& record);
/// Overwrites `record` with what the text holds. A text of a newer version gives false and changes nothing.
/// Any other fault throws, and may leave `record` half read.
bool Read(std::string_view scrambled, Global& record);

/// The names of the elements of the record's root that this build reads.
bool IsReadHere(std::string_view name);

/// Calls `visit(name, field)` for the single-valued elements that follow "version", in the order written.
template <class Visit>
void ForEachValue(Global& record, Visit visit) {
#define VALUE(field) visit(#field, record.field)
    VALUE(antialiasing), VALUE(resolution), VALUE(AmountOfGamesPlayed), VALUE(visualStyleIndex);
    VALUE(vehicleIndexChosen), VALUE(TotalTimePlayed), VALUE(d);
    VALUE(language), VALUE(pausePosition), VALUE(shadowQuality), VALUE(tireSmokeQuality);
    VALUE(screenOrientation), VALUE(infiniteInitialDifficulty), VALUE(controlsInput);
    VALUE(controlsInverse), VALUE(vsync), VALUE(snow), VALUE(uiPostProcessing), VALUE(pcFullscreen);
    VALUE(bloom), VALUE(chromaticAberration);
    VALUE(consentPersonalizedAds), VALUE(consentPersonalizedAdsShown), VALUE(cloudAutosave);
    VALUE(thuB), VALUE(onyB), VALUE(scoB), VALUE(twiB), VALUE(legB);
    VALUE(renB), VALUE(apexB), VALUE(cyberB), VALUE(rangB), VALUE(duskB);
    VALUE(debugVersion), VALUE(soundVol), VALUE(musicVol), VALUE(cameraZoom), VALUE(uiScale);
#undef VALUE
}

}  // namespace vantoro::SaveText
