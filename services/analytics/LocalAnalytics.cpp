#include "services/analytics/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

using Json = nlohmann::ordered_json;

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

void LocalAnalytics::Append(const std::string& line) {
    if (!collecting) return;
    try {
        std::ofstream file(path, std::ios::binary | std::ios::app);
        if (!(file << line).flush()) throw std::runtime_error("Cannot write " + path);
        if (static_cast<std::size_t>(file.tellp()) > kMostBytes) DropOldLines();
    } catch (const std::exception& e) {
        if (!std::exchange(failureLogged, true)) Log::Warning("Analytics are not being kept: {}", e.what());
    }
}

// A quarter goes at once, so that the file is rewritten rarely.
void LocalAnalytics::DropOldLines() const {
    constexpr std::streamoff kKeptBytes = kMostBytes / 4 * 3;
    std::ifstream file(path, std::ios::binary);
    std::string cutLine;
    if (!std::getline(file.seekg(-kKeptBytes, std::ios::end), cutLine))
        throw std::runtime_error("Cannot read " + path);
    Files::WriteAtomically(path, std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace vantoro
