// What the record does by itself. GlobalStorage.cpp has what involves the scene and the files.
#include "core/record/Global.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "engine/base/Text.h"

namespace vantoro {
namespace {

/// By VehicleModel.
constexpr bool Global::*kOwnedFlags[kVehicleModelCount] = {
    &Global::blaB,   &Global::thuB, &Global::onyB,  &Global::scoB,  &Global::twiB,  &Global::legB,
    &Global::cyberB, &Global::renB, &Global::apexB, &Global::rangB, &Global::duskB,
};

template <class Value>
void ResetOutside(Value& value, Value first, Value last, Value fallback) {
    if (value < first || value > last) value = fallback;
}

template <class Enum>
void ResetPast(Enum& value, Enum last, Enum fallback) {
    ResetOutside(value, Enum{}, last, fallback);
}

}  // namespace

std::string NameOf(ParseSaveResult result) {
    return NameAmong(result, {"Success", "ErrorSaveIsNewerVersion", "ErrorException"});
}

std::string Global::EncDec(std::string_view input, int shift, bool enc) {
    constexpr int kFirst = 32, kCount = 224;  // Characters outside this range stay as they are.
    if (!Text::IsValid(input)) throw std::runtime_error("the text is not UTF-8");
    const int step = (enc ? shift : -shift) % kCount + kCount;
    std::u32string characters = Text::Decode(input);
    for (char32_t& character : characters)
        if (character >= kFirst && character < kFirst + kCount)
            character = kFirst + (character - kFirst + step) % kCount;
    return Text::Encode(characters);
}

void Global::ResetInvalidValues() {
    const Global defaults;
    ResetOutside(vehicleIndexChosen, 0, static_cast<int>(vehicleInfoArray.size()) - 1,
                 defaults.vehicleIndexChosen);
    ResetOutside(resolution, 50, 100, defaults.resolution);

    ResetPast(pausePosition, ButtonPosition::TopRight, defaults.pausePosition);
    ResetPast(shadowQuality, ShadowQuality::Ultra, defaults.shadowQuality);
    ResetPast(tireSmokeQuality, TireSmokeQuality::High, defaults.tireSmokeQuality);
    ResetPast(screenOrientation, Orientation::AutoLandscape, defaults.screenOrientation);
    ResetPast(infiniteInitialDifficulty, InitialDifficulty::Extreme, defaults.infiniteInitialDifficulty);
    ResetPast(controlsInput, ControlsInput::Tilt, defaults.controlsInput);
    for (LeaderboardRecord& record : leaderboardRecordList) {
        ResetPast(record.initialDifficulty, InitialDifficulty::Extreme, InitialDifficulty::Normal);
        ResetPast(record.gameMode, InfinityMode::Zen, InfinityMode::Standart);
    }

    for (auto field : {&Global::musicVol, &Global::soundVol, &Global::cameraZoom, &Global::uiScale})
        if (!std::isfinite(this->*field)) this->*field = defaults.*field;
    std::erase_if(trackBestTimeLevels, [](const auto& best) { return !std::isfinite(best.second); });
}

bool& Global::Owned(VehicleModel model) {
    const int number = static_cast<int>(model);
    if (number < 0 || number >= kVehicleModelCount) throw NotImplementedError(NameOf(model));
    return this->*kOwnedFlags[number];
}

int Global::NumberOfVehiclesBought() const {
    return static_cast<int>(std::ranges::count_if(
        kOwnedFlags, [this](bool Global::*flag) { return flag != &Global::blaB && this->*flag; }));
}

}  // namespace vantoro
