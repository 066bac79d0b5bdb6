// What the record does by itself. GlobalStorage.cpp has what involves the scene and the files.
#include "core/record/Global.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <span>
#include <tuple>
#include <type_traits>

#include "core/EnumNames.h"
#include "engine/base/Text.h"

namespace vantoro {
namespace {

/// By VehicleModel.
constexpr bool Global::*kOwnedFlags[kVehicleModelCount] = {
    &Global::blaB,   &Global::thuB, &Global::onyB,  &Global::scoB,  &Global::twiB,  &Global::legB,
    &Global::cyberB, &Global::renB, &Global::apexB, &Global::rangB, &Global::duskB,
};

/// A field of `Owner` that the game can only store within [first, last]. A value outside, NaN included, is
/// one that no correct writer produced.
template <class Owner, class Value>
struct Within {
    Value Owner::*field;
    Value first, last;

    bool Holds(const Owner& owner) const { return owner.*field >= first && owner.*field <= last; }
    void Reset(Owner& owner, const Owner& defaults) const {
        if (!Holds(owner)) owner.*field = defaults.*field;
    }
};

template <class Owner, class Value>
Within<Owner, Value> InRange(Value Owner::*field, std::type_identity_t<Value> first,
                             std::type_identity_t<Value> last) {
    return {field, first, last};
}

/// A field that the game can only store as one of a few values.
template <class Owner>
struct Among {
    int Owner::*field;
    std::span<const int> values;

    void Reset(Owner& owner, const Owner& defaults) const {
        if (std::ranges::find(values, owner.*field) == values.end()) owner.*field = defaults.*field;
    }
};

/// A text that the game can only store up to so many bytes long.
template <class Owner>
struct NoLonger {
    std::string Owner::*field;
    std::size_t most;

    void Reset(Owner& owner, const Owner& defaults) const {
        if ((owner.*field).size() > most) owner.*field = defaults.*field;
    }
};

constexpr int kAntialiasingLevels[] = {0, 2, 4, 8};

template <class Owner, class... Range>
void ResetOutside(Owner& owner, const std::tuple<Range...>& ranges) {
    const Owner defaults{};
    std::apply([&](const Range&... range) { (range.Reset(owner, defaults), ...); }, ranges);
}

template <class Owner, class... Range>
bool HoldsAll(const Owner& owner, const std::tuple<Range...>& ranges) {
    return std::apply([&](const Range&... range) { return (range.Holds(owner) && ...); }, ranges);
}

/// What is ranged of one best time: its key's difficulty and its value.
struct BestTime {
    int difficulty;
    float seconds;
};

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

void Global::ResetInvalidValues(int visualStyleCount) {
    using G = Global;
    const int vehicleCount = static_cast<int>(vehicleInfoArray.size());
    // Every field that the game uses within a range, and what the game itself can store there.
    ResetOutside(*this, std::tuple{
                            InRange(&G::musicVol, 0, 1),
                            InRange(&G::soundVol, 0, 1),
                            InRange(&G::cameraZoom, 0, 1),
                            InRange(&G::uiScale, 0, 1),
                            InRange(&G::resolution, 50, 100),
                            Among<G>{&G::antialiasing, kAntialiasingLevels},
                            InRange(&G::visualStyleIndex, 0, visualStyleCount - 1),
                            InRange(&G::vehicleIndexChosen, 0, vehicleCount - 1),
                            InRange(&G::d, 0, INT_MAX),
                            InRange(&G::TotalTimePlayed, 0, kMostPlayedSeconds),
                            InRange(&G::AmountOfGamesPlayed, 0, kMostGamesPlayed),
                            NoLonger<G>{&G::debugVersion, kMostVersionBytes},
                            InRange(&G::language, Language::EN, Language::ESspain),
                            InRange(&G::pausePosition, ButtonPosition::BottomLeft, ButtonPosition::TopRight),
                            InRange(&G::shadowQuality, ShadowQuality::Off, ShadowQuality::Ultra),
                            InRange(&G::tireSmokeQuality, TireSmokeQuality::Off, TireSmokeQuality::High),
                            InRange(&G::screenOrientation, Orientation::Auto, Orientation::AutoLandscape),
                            InRange(&G::infiniteInitialDifficulty, InitialDifficulty::Normal,
                                    InitialDifficulty::Extreme),
                            InRange(&G::controlsInput, ControlsInput::Touch, ControlsInput::Tilt),
                        });
    DropImpossibleBests();
}

void Global::DropImpossibleBests() {
    using Record = LeaderboardRecord;
    // What a best distance or time that the game set holds. Repaired, any other would be a record that no
    // run set, and could stand as the player's best.
    const auto distances = std::tuple{
        InRange(&Record::DateTimeTicks, 0, kCalendarEndTicks - 1),
        InRange(&Record::Distance, 0, kMostDistance),
        InRange(&Record::initialDifficulty, InitialDifficulty::Normal, InitialDifficulty::Extreme),
        InRange(&Record::gameMode, InfinityMode::Standart, InfinityMode::Zen),
    };
    std::erase_if(leaderboardRecordList, [&](const Record& record) { return !HoldsAll(record, distances); });

    const auto times = std::tuple{
        InRange(&BestTime::difficulty, 0, static_cast<int>(InitialDifficulty::Extreme)),
        InRange(&BestTime::seconds, kShortestBestTime, kLongestBestTime),
    };
    std::erase_if(trackBestTimeLevels, [&](const auto& best) {
        const auto& [key, seconds] = best;
        return key.first.size() > kMostLevelIdBytes || !HoldsAll(BestTime{key.second, seconds}, times);
    });
    // Only a damaged save holds more; which of them it meant is anyone's guess.
    if (trackBestTimeLevels.size() > kMostBestTimes)
        trackBestTimeLevels.erase(std::next(trackBestTimeLevels.begin(), kMostBestTimes),
                                  trackBestTimeLevels.end());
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
