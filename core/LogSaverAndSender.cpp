/*
 * Listens to the engine's log while its object is enabled, keeps the newest lines with their local
 * time, and hands them out as JSON through the clipboard. One instance lives across scenes; a
 * later one destroys itself.
 */
#include "core/LogSaverAndSender.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "core/Toast.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

constexpr std::size_t kMostLines = 10'000;

/// As in 2024-03-05T14:07:09+01:00.
std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char buffer[32];
    // strftime writes the zone as +0100; the colon goes in before its last two digits, giving
    // +01:00.
    std::string text(buffer, std::strftime(buffer, sizeof buffer, "%FT%T%z", localtime_r(&now, &local)));
    return text.insert(text.size() - 2, ":");
}

// The table is indexed by LogLevel, so its order must follow that enum. LogType has its own
// numbering, which the export uses: an entry of type Log is written as 3.
LogSaverAndSender::LogType TypeOf(LogLevel level) {
    using Type = LogSaverAndSender::LogType;
    constexpr Type kByLevel[] = {Type::Log, Type::Warning, Type::Error, Type::Exception};
    return kByLevel[static_cast<int>(level)];
}

}  // namespace

void LogSaverAndSender::OnCreate() {
    if (instance) return GetObject().Destroy();
    instance = this;
    GetObject().KeepAcrossScenes();
    GetObject().SetActive(false);
}

void LogSaverAndSender::OnEnable() {
    // The engine's log keeps no stack traces.
    Log::Written().Add(
        *this, [this](LogLevel level, std::string_view line) { LogCallback(line, "", TypeOf(level)); });
}

void LogSaverAndSender::OnDisable() { Log::Written().Remove(*this); }

void LogSaverAndSender::LogCallback(std::string_view condition, std::string_view stackTrace, LogType type) {
    // Lines arrive one at a time, so dropping one at the limit keeps the list from ever passing
    // it.
    if (logInfoList.size() == kMostLines) logInfoList.pop_front();
    logInfoList.push_back({std::string(condition), std::string(stackTrace), type, LocalTimeText()});
}

std::string LogSaverAndSender::GetLogsAsString() const {
    using Json = nlohmann::ordered_json;
    // Made an array explicitly, so that an empty log is exported as [] and not as null.
    Json list = Json::array();
    for (const Logs& line : logInfoList)
        list.push_back({{"condition", line.condition},
                        {"stackTrace", line.stackTrace},
                        {"type", line.type},
                        {"dateTime", line.dateTime}});
    // With the default handler, a line that isn't valid UTF-8 would make dump throw; here its bad
    // bytes are replaced.
    return Json{{"logInfoList", list}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LogSaverAndSender::CopyLogsToClipboard() {
    try {
        if (std::string whyNot; !Platform::SetClipboard(GetLogsAsString(), &whyNot))
            throw std::runtime_error(whyNot);
        Toast::Show("Copied logs to clipboard");
    } catch (const std::exception& e) {
        Toast::Show(std::string("e: ") + e.what());
        throw;
    }
}

}  // namespace vantoro
