#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

namespace vantoro {

enum class DependencyStatus { Available, UnavailableOther };

/// An event-analytics service. It takes events before it has been configured too, and never throws.
class AnalyticsService {
public:
    using Value = std::variant<std::int64_t, double, std::string_view>;
    struct Configuration {
        bool collect = false;
        std::string_view signUpMethod;
        int sessionTimeoutMinutes = 0;
    };

    virtual ~AnalyticsService() = default;

    /// `done` is called later, on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void Configure(Configuration configuration) = 0;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, Value value) = 0;
    virtual void SetCurrentScreen(std::string_view title, std::string_view screenClass) = 0;
};

}  // namespace vantoro
