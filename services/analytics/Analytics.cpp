/*
 * Passes events and screen titles on to one shared service. Starting it takes two steps: a check
 * of its dependencies, whose answer sets the status, and the configuration if they are available.
 * Logging waits for neither, as it tests only that a service is set.
 */
#include "services/analytics/Analytics.h"

#include "core/EnumNames.h"
#include "engine/base/Log.h"

namespace vantoro::Analytics {
namespace {

std::shared_ptr<AnalyticsService> service;

}  // namespace

DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
bool analyticsInitialized = false;

void SetService(std::shared_ptr<AnalyticsService> newService) {
    service = std::move(newService);
    // What was learnt about the previous service does not hold for the new one, which needs its
    // own CallInitAnalytics().
    dependencyStatus = DependencyStatus::UnavailableOther;
    analyticsInitialized = false;
}

void CallInitAnalytics() {
    if (!service) return;
    service->CheckDependencies([](DependencyStatus status) {
        dependencyStatus = status;
        if (status == DependencyStatus::Available) return InitializeAnalytics();
        Log::Error("Analytics cannot start: {}", NameAmong(status, {"Available", "UnavailableOther"}));
    });
}

void InitializeAnalytics() {
    // Tested again because the answer to the dependency check comes later, when the service may
    // have been unset.
    if (!service) return;
    service->Configure({.collect = true, .signUpMethod = "Google", .sessionTimeoutMinutes = 30});
    analyticsInitialized = true;
}

void gaLogEvent(std::string_view name) {
    if (service) service->LogEvent(name);
}

void gaLogEvent(std::string_view name, std::string_view parameterName,
                AnalyticsService::Value parameterValue) {
    if (service) service->LogEvent(name, parameterName, parameterValue);
}

void gaLogScreen(std::string_view title) {
    if (service) service->SetCurrentScreen(title, voidStr);
}

}  // namespace vantoro::Analytics
