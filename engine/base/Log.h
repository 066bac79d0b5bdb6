#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/Event.h"

namespace vantoro {

enum class LogLevel { Info, Warning, Error, Exception };

/// Main thread only. Warnings and worse go to standard error; so does the rest when VANTORO_VERBOSE is set.
namespace Log {

void Write(LogLevel level, std::string_view line);
/// Raised for every line.
Event<LogLevel, std::string_view>& Written();
/// Errors and exceptions since the program started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace vantoro
