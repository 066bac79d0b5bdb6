/*
 * Carries the player's record between memory, its two files, the vehicle catalogue and the cloud.
 * Loading reads scrambled text, parses it into a fresh record, brings its values into range and
 * hands its paint to the catalogue; saving runs the other way, gathering played time and paint
 * first and starting the cloud copy last. The live objects hang off GCtrl::instance, which must
 * exist for everything here but LoadValues and LoadFile. Faults in files and parsing end as log
 * lines, toasts and empty results rather than exceptions.
 */
#include <ranges>
#include <string_view>

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/record/SaveText.h"
#include "core/text/L.h"
#include "core/text/XMLParser.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/hud/HUDVersion.h"
#include "services/games/GPG.h"
#include "services/store/SteamManager.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

// A reference to the live catalogue, so assigning through it changes what the game draws from. The
// vehicle manager must exist by then.
std::vector<VehicleInfo>& Catalogue() { return GCtrl::instance->vehicleManager->vehicleInfoArray; }

/// Both files, or a file and the cloud copy, may be newer or fail alike: the player needs to read it once.
void ShowAppendOnce(const std::string& line, float timeWithFullAlpha) {
    // Lines are compared whole, so a longer message that merely contains this one does not hold it
    // back.
    for (const auto shown : std::views::split(Toast::Message(), '\n'))
        if (std::string_view(shown.begin(), shown.end()) == line) return;
    Toast::ShowAppend(line, timeWithFullAlpha, false);
}

/// The log keeps the cause and the whole path; the player reads where, in their language.
void TellSaveFailure(const std::string& message) {
    Log::Warning("{}", message);
    ShowAppendOnce(L::Fill(L::errorSavingPlaceholder, XMLParser::BriefDataFolder()), 2);
}

// The log line is written in either case; the flag silences just the toast, and not in a debug
// build.
void TellNewerVersion(bool onlyInDebug) {
    Log::Warning(
        "Error while loading settings - it was created in newer version of the game. You should update game "
        "to the latest version STRING_NOT_LOCALIZED");
    if (onlyInDebug && !GCtrl::instance->isDebug) return;
    // At start-up the texts wait for the record's language, which is just what could not be read.
    if (!L::initialized) L::init(GCtrl::instance->systemLanguage);
    ShowAppendOnce(L::errorLoadingSettingsAppVersion, 3);
}

void TellParseFailure(std::string_view cause) {
    constexpr std::size_t kMostCharactersShown = 300;
    const std::string prefix = "Error in parsing save. e = ";
    Log::Warning("{}{}", prefix, cause);
    // Decoded before it is cut, so that the limit counts characters and cannot split one of
    // several bytes.
    Toast::ShowAppendInDebug(prefix + Text::Encode(Text::Decode(cause).substr(0, kMostCharactersShown)), 5,
                             true);
}

// A file that cannot be read goes on as empty text, so it takes the same route through
// ParseSaveString as a damaged one. The result code is dropped, since Load needs to know just
// whether there is a record.
std::shared_ptr<Global> ReadRecord(const std::string& filename) {
    ParseSaveResult result;
    return Global::ParseSaveString(Global::LoadFile(filename).value_or(""), result, false);
}

void CountPlayedTime(Global& global, GCtrl& game) {
    // Stops at 630,720,000 seconds instead of growing past what ResetInvalidValues accepts.
    AddSaturating(global.TotalTimePlayed, static_cast<int>(Time::Game() - game.PrevTimeChecked),
                  Global::kMostPlayedSeconds);
    // Moved up to now so that no stretch counts twice: saves at 100 s and 130 s of game time add
    // 30 at the second.
    game.PrevTimeChecked = Time::Game();
}

void StartCloudAutosave(const std::shared_ptr<Global>& global) {
    // The files are already written when this runs, so a cloud fault must not reach Save and turn
    // its success into an exception.
    try {
        GPG::SaveGlobalToCloud(global, false);
    } catch (const std::exception& e) {
        Log::Warning("Cloud autosave error e: {}", e.what());
    }
}

}  // namespace

Global::Global(Language systemLanguage) {
    const GCtrl& game = *GCtrl::instance;
    language = game.ispc && game.isSteam ? SteamManager::GetSteamLanguage() : systemLanguage;
    // Without a version label on the HUD the field stays empty.
    if (game.hudVersion) debugVersion = game.hudVersion->version;
    CreateVehicleInfoArrayFromVehicleManager();
}

std::shared_ptr<Global> Global::Load(bool) {
    const GCtrl& game = *GCtrl::instance;
    // A new record is made only when both files are absent. If one exists but cannot be read, the
    // answer is null, so the caller can tell a damaged save from a first launch.
    if (!XMLParser::FileExist(globalFileName, true) && !XMLParser::FileExist(globalBackupFileName, true)) {
        Log::Info("Failed to load settings, file doesn't exist. Created new global.");
        return std::make_shared<Global>(game.systemLanguage);
    }
    std::shared_ptr<Global> global = ReadRecord(globalFileName);
    // The backup is tried after any failure of the main file, a newer version included.
    if (!global) global = ReadRecord(globalBackupFileName);
    if (!global) return nullptr;

    // The order matters: values are brought into range first, then the catalogue takes the paint,
    // and last the current vehicle is recoloured from the catalogue.
    global->ResetInvalidValues(game.cameraEffectsScript->VisualStyleCount());
    global->SetVehicleManagerInfoArrayFromSaveVehicleInfoArray();
    VehicleManager& vehicles = *game.vehicleManager;
    vehicles.ReapplyCurrentVehicleColors(vehicles.GetVehicleModelIndexInArray(game.CurrentVehicleModel));
    return global;
}

// ResetInvalidValues is not applied here, so the caller gets numbers as the text holds them, even
// those out of range.
std::optional<Global> Global::LoadValues(const std::string& dataFolder) {
    // A check that throws counts as an absent file, which keeps this usable before there is anyone
    // to tell.
    const auto exists = [&](const char* file) {
        try {
            return Files::Exists(dataFolder + file);
        } catch (const std::exception&) {
            return false;
        }
    };
    if (!exists(globalFileName) && !exists(globalBackupFileName)) return Global();
    // Each file gets a record of its own, because a failed read may leave one half filled. A text
    // of a newer version moves on to the next file just as an exception does.
    for (const char* file : {globalFileName, globalBackupFileName}) {
        try {
            // Read as Load reads it, so that the window and the game take their values from the same file.
            // The catalogue is not made yet, and only the paint needs it: a vehicle without colours stands
            // in.
            Global record;
            // ReadPaint refuses a known model that has no entry, which would fail the whole text.
            // An entry without slots takes no colours and lets the read go on.
            for (int model = 0; model < kVehicleModelCount; ++model)
                record.vehicleInfoArray.push_back({.vehicleModel = VehicleModel{model}});
            if (SaveText::Read(Files::Read(dataFolder + file, SaveText::kMostBytes), record)) return record;
        } catch (const std::exception&) {
            // Load tells what it was.
        }
    }
    return std::nullopt;
}

bool Global::Save(const std::shared_ptr<Global>& global, bool, bool tryCloudAutosave) {
    // Until a record has been loaded, writing could replace a save that merely failed to read with
    // defaults.
    if (!global || !GCtrl::instance->globalLoaded) return false;
    CountPlayedTime(*global, *GCtrl::instance);
    // Repainting changes the catalogue, so its colours are copied into the record just before the
    // text is made.
    global->SetVehicleInfoArrayFromVehicleManager();
    const auto text = ParseGlobalToString(*global);
    if (!text) return false;

    // The two results are kept apart so that the backup is attempted even when the main file
    // fails.
    const bool mainWritten = SaveParsedStrToFile(*text, globalFileName);
    const bool backupWritten = SaveParsedStrToFile(*text, globalBackupFileName);
    if (!mainWritten && !backupWritten) return false;
    if (tryCloudAutosave && global->cloudAutosave) StartCloudAutosave(global);
    return true;
}

std::optional<std::string> Global::LoadFile(const std::string& filename) {
    try {
        return Files::Read(XMLParser::getPath(filename), SaveText::kMostBytes);
    } catch (const std::exception& e) {
        Log::Warning("Error loading save file. e = {}", e.what());
        return std::nullopt;
    }
}

bool Global::SaveParsedStrToFile(const std::string& parsedString, const std::string& filename) {
    try {
        Files::WriteAtomically(XMLParser::getPath(filename), parsedString);
        return true;
    } catch (const std::exception& e) {
        TellSaveFailure(fmt::format("Exception while saving settings to file: {}", e.what()));
        return false;
    }
}

// The record is not const because writing may drop elements of another build from it to make the
// text fit.
std::optional<std::string> Global::ParseGlobalToString(Global& global) {
    try {
        return SaveText::Write(global);
    } catch (const std::exception& e) {
        TellSaveFailure(fmt::format("Exception in Save settings: {}", e.what()));
        return std::nullopt;
    }
}

std::shared_ptr<Global> Global::ParseSaveString(std::string_view encStr, ParseSaveResult& parseSaveResult,
                                                bool showVersionErrorToastOnlyForDebug) {
    // Starting from a new player's record gives absent elements their defaults, and gives
    // ReadPaint an entry for each vehicle of the catalogue.
    auto global = std::make_shared<Global>(GCtrl::instance->systemLanguage);
    try {
        const bool understood = SaveText::Read(encStr, *global);
        parseSaveResult = understood ? ParseSaveResult::Success : ParseSaveResult::ErrorSaveIsNewerVersion;
        if (understood) return global;
        TellNewerVersion(showVersionErrorToastOnlyForDebug);
    } catch (const std::exception& e) {
        parseSaveResult = ParseSaveResult::ErrorException;
        TellParseFailure(e.what());
    }
    return nullptr;
}

void Global::CreateVehicleInfoArrayFromVehicleManager() {
    // Sized first, since the copy below goes through at(), which throws on a shorter array.
    vehicleInfoArray.assign(Catalogue().size(), {});
    SetVehicleInfoArrayFromVehicleManager();
}

// Entries pair up by index, so the array must be at least as long as the catalogue.
void Global::SetVehicleInfoArrayFromVehicleManager() {
    for (std::size_t i = 0; i < Catalogue().size(); ++i) {
        vehicleInfoArray.at(i).vehicleModel = Catalogue()[i].vehicleModel;
        vehicleInfoArray.at(i).materialColorArray = Catalogue()[i].materialColorArray;
    }
}

// Copies paint alone and pairs entries by index. A default-made record has no entries, and at()
// would throw for it.
void Global::SetVehicleManagerInfoArrayFromSaveVehicleInfoArray() const {
    for (std::size_t i = 0; i < Catalogue().size(); ++i)
        Catalogue()[i].materialColorArray = vehicleInfoArray.at(i).materialColorArray;
}

}  // namespace vantoro
