/*
 * Saves a record to the cloud, and loads a picked one back. Both paths open the saved game by
 * name, which settles any conflict between versions, and then read its bytes. Saving uses them to
 * decide whether the cloud copy may be replaced; loading parses them and passes the record to
 * AdoptRecord. Each step runs in the completion of the one before, and a failed step ends the
 * chain. An autosave reports only to the log, while a failed load is also told to the player.
 */
#include <ctime>

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "services/games/AdoptRecord.h"
#include "services/games/GPG.h"

namespace vantoro {
namespace {

using enum RequestStatus;

void Tell(const std::string& message) { Toast::ShowAppend(message, 3); }
void TellLoadFailure(std::string_view cause) { Tell(L::Fill(L::ErrorLoadingPlaceholder, cause)); }

bool Succeeded(std::string_view step, RequestStatus status) {
    Log::Info("Saved Game {}: {}", step, NameOf(status));
    return status == Success;
}

std::string LocalTimeText() {
    // This time is already local, so gmtime_r merely splits it into fields; localtime_r would add
    // the zone's offset a second time.
    const std::time_t seconds = Calendar::LocalMicroseconds() / 1'000'000;
    std::tm time{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", gmtime_r(&seconds, &time))};
}

// An empty side loses to the other, and the base stays when both are empty. Otherwise the longer
// counted time wins and a tie keeps the base: 500 against 500 gives Base, while 501 unmerged
// against 500 gives Unmerged.
ConflictChoice ChooseLongerPlayed(const SavedGameVersion& base, const SavedGameVersion& unmerged) {
    if (unmerged.data.empty()) return ConflictChoice::Base;
    if (base.data.empty()) return ConflictChoice::Unmerged;
    try {
        // Only for what the reader logs about them.
        ParseSaveResult result;
        for (const std::string* data : {&base.data, &unmerged.data})
            Global::ParseSaveString(*data, result, true);
    } catch (const std::exception& e) {
        Log::Warning("ReadSavedGame conflict resolution convert exception: {}", e.what());
        // If either side throws while being read, the base stays, whatever the times say.
        return ConflictChoice::Base;
    }
    return Global::CountedPlayedSeconds(unmerged.details.playedSeconds) >
                   Global::CountedPlayedSeconds(base.details.playedSeconds)
               ? ConflictChoice::Unmerged
               : ConflictChoice::Base;
}

bool AutosaveMayReplace(const std::string& cloudData, const Global& local) {
    // A game that was never written opens empty, so the first autosave gets through here.
    if (cloudData.empty()) return true;
    try {
        ParseSaveResult result;
        const auto cloud = Global::ParseSaveString(cloudData, result, false);
        // A tie lets the local record through: 600 local seconds replace a counted 600 in the
        // cloud, but not 601. Cloud data that gives no record is replaced only when the result is
        // ErrorException; with another result it stays.
        return cloud ? local.TotalTimePlayed >= Global::CountedPlayedSeconds(cloud->TotalTimePlayed)
                     : result == ParseSaveResult::ErrorException;
    } catch (const std::exception& e) {
        Log::Warning("Saved Game Write: convert exception e: {}", e.what());
        return false;
    }
}

void Write(const SavedGame& game, Global& record, bool hardSave) {
    const auto report = [hardSave](RequestStatus status, const SavedGame&) {
        const bool written = Succeeded("Write", status);
        if (!hardSave) return;
        Tell(written ? L::SavedToCloud : L::Fill(L::ErrorSavingToCloudPlaceholder, NameOf(status)));
    };
    // A record that gives no text is not written. Its played time goes beside the bytes, where
    // ChooseLongerPlayed compares it.
    if (auto text = Global::ParseGlobalToString(record))
        GPG::WriteSavedGame(game, std::move(*text), report, record.TotalTimePlayed);
}

void LoadRecordFrom(const std::string& data) {
    try {
        ParseSaveResult result;
        const auto record = Global::ParseSaveString(data, result, false);
        // Thrown so that a missing record and an exception from the reader end in the same log
        // line and toast.
        if (!record) throw std::runtime_error("error parsing save: " + NameOf(result));
        AdoptRecord(record);
        Log::Info("Loaded cloud save");
        // Read after the record is adopted, so the message comes in the language that the record
        // brought.
        Tell(L::LoadedCloudSave);
    } catch (const std::exception& e) {
        Log::Warning("Saved Game Binary Read: convert exception e: {}", e.what());
        TellLoadFailure(e.what());
    }
}

void OnDataToLoad(RequestStatus status, const std::string& data) {
    if (!Succeeded("Binary Read", status)) {
        Log::Info("readBinaryCallback status: {}", NameOf(status));
        TellLoadFailure(NameOf(status));
    } else if (data.empty()) {
        Log::Info("Saved Game Binary Read: data is null or empty");
        Tell(L::ErrorLoadingDataIsNullOrEmpty);
    } else {
        LoadRecordFrom(data);
    }
}

}  // namespace

void GPG::SaveGlobalToCloud(std::shared_ptr<Global> globalSave, bool hardSave) {
    Log::Info("Saved Game: Reading");
    if (hardSave) Log::Info("Cloud hard save attempt");
    // The captured pointer keeps the record alive until the last completion, even if another one
    // goes live meanwhile. Its text is made only in Write, so changes made while the cloud is
    // answering are saved too.
    ReadSavedGame(kSavedGameName, [=](RequestStatus opened, const SavedGame& currentGame) {
        if (!Succeeded("Read", opened)) return;
        Started()->ReadData(currentGame, [=](RequestStatus read, const std::string& data) {
            if (!Succeeded("Binary Read", read)) return;
            // A hard save skips the comparison, but it still needs the open and the read to
            // succeed.
            if (hardSave || AutosaveMayReplace(data, *globalSave))
                return Write(currentGame, *globalSave, hardSave);
            Log::Info("Cloud save cancel: overwrite == false");
        });
    });
}

void GPG::CloudSavesShowSelectUI() {
    if (!Started()) return OnSavedGameSelected(SelectionStatus::Failed, {}, NotAvailable);
    Started()->ShowPicker({.title = "Select saved game", .mostGames = 1, .allowDelete = true},
                          OnSavedGameSelected);
}

void GPG::OnSavedGameSelected(SelectionStatus statusSelection, const SavedGame& game, RequestStatus failure) {
    if (statusSelection == SelectionStatus::Failed && !Succeeded("Picker", failure))
        return TellLoadFailure(NameOf(failure));
    // A closed picker ends here, with a line in the log and no toast.
    if (statusSelection != SelectionStatus::Selected)
        return Log::Info("OnSavedGameSelected: handle cancel or error not implemented");
    Log::Info("Loud cloud save: Reading");
    // The picked game is opened again by name, so that conflicts are settled before its bytes are
    // read.
    ReadSavedGame(game.filename, [](RequestStatus status, const SavedGame& opened) {
        if (!Succeeded("Read", status)) return TellLoadFailure(NameOf(status));
        Started()->ReadData(opened, OnDataToLoad);
    });
}

void GPG::ReadSavedGame(const std::string& filename, GamesService::GameCompletion callback) {
    // Here the callback runs before this method returns, whereas the service calls it later.
    if (!Started()) return callback(NotAvailable, {});
    Started()->Open(filename, ChooseLongerPlayed, std::move(callback));
}

void GPG::WriteSavedGame(const SavedGame& game, std::string savedData, GamesService::GameCompletion callback,
                         int TotalTimePlayed) {
    if (!Started()) return callback(NotAvailable, {});
    const SavedGameDetails details{TotalTimePlayed, LocalTimeText(), instance->pngData};
    Started()->Commit(game, {details, std::move(savedData)}, std::move(callback));
}

}  // namespace vantoro
