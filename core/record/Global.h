#pragma once

#include <climits>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record/LeaderboardRecord.h"
#include "core/record/Options.h"
#include "core/text/Language.h"
#include "vehicle/catalogue/VehicleInfo.h"

namespace vantoro {

enum class ParseSaveResult { Success, ErrorSaveIsNewerVersion, ErrorException };
std::string NameOf(ParseSaveResult result);

/// How the diamond balance and the counters grow: they stop at `most` or at the ends of int instead of
/// overflowing.
constexpr void AddSaturating(int& counter, int amount, int most = INT_MAX) {
    const long long sum = static_cast<long long>(counter) + amount;
    counter = sum > most ? most : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

/// Everything that the player keeps between launches. The live one is GCtrl::global; a cloud load replaces
/// it whole, so keep no reference to it across frames.
class Global {
public:
    static constexpr int version = 1;  ///< Of the save format: what this build writes, and the most it reads.
    static constexpr int shift = 7;    ///< The scrambler's. Changing it makes every save unreadable.
    static constexpr char globalFileName[] = "s.ser", globalBackupFileName[] = "sb.ser";

    // What a real player's record holds, with room to spare. Kept within these, every record that goes live
    // writes a text well inside what the reader takes (SaveText::kMostBytes), and reads back as it was.
    /// Twenty years of play around the clock: more than any player gives a game, and far from the end of int.
    static constexpr int kMostPlayedSeconds = 20 * 365 * 24 * 60 * 60;
    /// Every game takes more than a second.
    static constexpr int kMostGamesPlayed = kMostPlayedSeconds;
    /// Displayed metres: fifteen days at the top speed (77 m/s) without a crash.
    static constexpr int kMostDistance = 100'000'000;
    /// Seconds. Every level is over a kilometre long, more than ten seconds at the top speed. Above a day, a
    /// float no longer holds the hundredths that the level list shows, and a run ends by circling long
    /// before.
    static constexpr float kShortestBestTime = 1, kLongestBestTime = 24 * 60 * 60;
    /// Bytes of UTF-8. A build's label is a few words; a level's id is a GUID of 36 characters.
    static constexpr std::size_t kMostVersionBytes = 256, kMostLevelIdBytes = 64;
    /// A thousand levels at each difficulty: the game has a dozen.
    static constexpr std::size_t kMostBestTimes = 3 * 1000;

    /// A cloud copy's played time as it counts against another's: one that no player reaches counts as none.
    static constexpr int CountedPlayedSeconds(int seconds) {
        return seconds >= 0 && seconds <= kMostPlayedSeconds ? seconds : 0;
    }

    /// The defaults alone, in English and without paint. It needs no scene.
    Global() = default;
    /// A new player's record. It needs the game controller and its initialised catalogue.
    explicit Global(Language systemLanguage);

    /// From the main file, else from the backup; a new record when there is neither; null when they are
    /// unreadable. The flag has no effect.
    static std::shared_ptr<Global> Load(bool saveAlsoToBackup = false);
    /// The same from the files in `dataFolder`, without an engine or a scene, and without the paint: the
    /// defaults when there is neither file, and nothing when they are unreadable. It tells nobody of a fault,
    /// since start-up reads the files again with Load.
    static std::optional<Global> LoadValues(const std::string& dataFolder);
    /// Always writes both files, and succeeds when either was written; the player is told of a failure.
    /// Does nothing until a record has been read or accepted (GCtrl::globalLoaded).
    static bool Save(const std::shared_ptr<Global>& global, bool saveAlsoToBackup = true,
                     bool tryCloudAutosave = true);
    static std::optional<std::string> LoadFile(const std::string& filename);
    static bool SaveParsedStrToFile(const std::string& parsedString, const std::string& filename);

    // The scrambled text of the files and the cloud copy. Failures are logged and give nothing.
    static std::optional<std::string> ParseGlobalToString(Global& global);
    static std::shared_ptr<Global> ParseSaveString(std::string_view encStr, ParseSaveResult& parseSaveResult,
                                                   bool showVersionErrorToastOnlyForDebug);
    /// Throws when `input` is not UTF-8.
    static std::string EncDec(std::string_view input, int shift, bool enc);

    /// The reader keeps what it finds. Before such a record goes live, every field that the game uses within
    /// a range takes its default when it lies outside what the game itself can store there, and a best
    /// distance or time that no player set is dropped. The styles are counted with the lit default one.
    void ResetInvalidValues(int visualStyleCount);

    /// The model's owned flag.
    bool& Owned(VehicleModel model);
    int NumberOfVehiclesBought() const;

    void CreateVehicleInfoArrayFromVehicleManager();
    void SetVehicleInfoArrayFromVehicleManager();
    void SetVehicleManagerInfoArrayFromSaveVehicleInfoArray() const;

    // Options.
    Language language = Language::EN;
    float musicVol = 1, soundVol = 1;  ///< 0 to 1.
    bool controlsInverse = false;
    ControlsInput controlsInput = ControlsInput::Touch;
    int antialiasing = 2;  ///< Samples: 0, 2, 4 or 8.
    ButtonPosition pausePosition = ButtonPosition::BottomLeft;
    ShadowQuality shadowQuality = ShadowQuality::Off;
    TireSmokeQuality tireSmokeQuality = TireSmokeQuality::Off;
    Orientation screenOrientation = Orientation::AutoLandscape;
    int resolution = 75;       ///< Percent of the screen, 50 to 100.
    float cameraZoom = 0.15f;  ///< 0 to 1.
    bool vsync = false, snow = true, bloom = true, chromaticAberration = false;
    bool consentPersonalizedAds = false, consentPersonalizedAdsShown = false;
    bool cloudAutosave = true;
    int visualStyleIndex = 5;
    bool contourRoadPrediction = false;  ///< Not saved.
    bool uiPostProcessing = false, pcFullscreen = true;
    InitialDifficulty infiniteInitialDifficulty = InitialDifficulty::Normal;
    float uiScale = 1;  ///< 0 to 1.

    // Progress.
    std::string debugVersion;  ///< The build that created the record.
    int TotalTimePlayed = 0;   ///< Seconds of game time. Grows only when saving, up to kMostPlayedSeconds.
    int AmountOfGamesPlayed = 0;
    int d = 0;  ///< The diamond balance, never below 0.
    std::vector<LeaderboardRecord> leaderboardRecordList;
    /// Seconds, by a level's id and the number of an InitialDifficulty.
    std::map<std::pair<std::string, int>, float> trackBestTimeLevels;
    /// What another build of the game saved in the record that this one does not read, as the XML of those
    /// elements: kept, so that the next save writes it back.
    std::string otherBuildsElements;

    // Vehicles.
    bool blaB = true, thuB = true, onyB = true, scoB = true, twiB = true, legB = true, cyberB = false,
         renB = true, apexB = true, rangB = true, duskB = true;
    int vehicleIndexChosen = 0;
    /// The catalogue's models and paint slots, as of the last load or save.
    std::vector<VehicleInfo> vehicleInfoArray;

private:
    void DropImpossibleBests();
};

}  // namespace vantoro
