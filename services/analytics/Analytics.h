#pragma once

#include <memory>
#include <string_view>

#include "services/analytics/AnalyticsService.h"

namespace vantoro {

/// Reports events and screen views. Nothing in the game depends on what becomes of them.
namespace Analytics {

inline constexpr char voidStr[] = "void";

/// Set by the scene. Without one, events are dropped.
void SetService(std::shared_ptr<AnalyticsService> service);
void CallInitAnalytics();
void InitializeAnalytics();

void gaLogEvent(std::string_view name);
/// The game's events carry their detail in the parameter's name, and the value 1.
void gaLogEvent(std::string_view name, std::string_view parameterName,
                AnalyticsService::Value parameterValue);
void gaLogScreen(std::string_view title);

extern DependencyStatus dependencyStatus;
extern bool analyticsInitialized;

}  // namespace Analytics
}  // namespace vantoro
