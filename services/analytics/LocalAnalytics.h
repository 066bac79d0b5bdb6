#pragma once

#include <string>

#include "services/analytics/AnalyticsService.h"

namespace vantoro {

/// Appends to a file, one JSON object a line. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsService {
public:
    /// Past this size, the oldest lines are dropped.
    static constexpr std::size_t kMostBytes = 1 << 20;

    explicit LocalAnalytics(std::string path) : path(std::move(path)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void Configure(Configuration configuration) override { collecting = configuration.collect; }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, Value value) override;
    void SetCurrentScreen(std::string_view title, std::string_view screenClass) override;

private:
    void Append(const std::string& line);
    void DropOldLines(std::size_t length, const std::string& lastLine) const;

    std::string path;
    bool collecting = true, failureLogged = false;
};

}  // namespace vantoro
