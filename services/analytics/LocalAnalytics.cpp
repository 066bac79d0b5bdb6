#include "services/analytics/LocalAnalytics.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;

// What a trim keeps, and the most it reads.
constexpr std::size_t kKeptBytes = LocalAnalytics::kMostBytes / 4 * 3,
                      kMostReadBytes = 2 * LocalAnalytics::kMostBytes;

std::string LineOf(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    MainThread::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string_view name) { Append(LineOf({{"event", name}})); }

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, Value value) {
    const Json json = std::visit([](auto held) { return Json(held); }, value);
    Append(LineOf({{"event", name}, {"parameter", parameter}, {"value", json}}));
}

void LocalAnalytics::SetCurrentScreen(std::string_view title, std::string_view) {
    Append(LineOf({{"screen", title}}));
}

// A line that cannot be kept is dropped: nothing waits for the file. So is one as long as what a trim keeps:
// it would take every line before it when it went, or leave a file longer than the trim reads.
void LocalAnalytics::Append(const std::string& line) {
    if (!collecting) return;
    if (line.size() >= kKeptBytes)
        return Log::Warning("Analytics drop an event of {} bytes, more than the file keeps", line.size());
    try {
        if (const std::size_t length = Files::Append(path, line); length > kMostBytes)
            DropOldLines(length, line);
    } catch (const std::exception& e) {
        if (!std::exchange(failureLogged, true)) Log::Warning("Analytics are not being kept: {}", e.what());
    }
}

// A quarter goes at once, so that the file is rewritten rarely. The game leaves no more than the most and a
// last line there; a file far longer is not its own, and begins again from the last line, unread. Another
// copy of the game may append, or have dropped lines already, meanwhile: the file is cut as it is when its
// turn comes.
void LocalAnalytics::DropOldLines(std::size_t length, const std::string& lastLine) const {
    if (length > kMostReadBytes) {
        Log::Warning("Analytics begin again: {} holds {} bytes, more than the game writes", path, length);
        return Files::WriteAtomically(path, lastLine);
    }
    Files::Change(
        path,
        [](std::string lines) {
            if (lines.size() <= kMostBytes) return lines;
            const std::size_t cut = lines.find('\n', lines.size() - kKeptBytes);
            return cut == std::string::npos ? std::string() : lines.substr(cut + 1);
        },
        kMostReadBytes);
}

}  // namespace vantoro
