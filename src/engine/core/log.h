/*
 * Formats messages with fmt and hands the finished text to `WriteLog` together with its level.
 */
#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace sous {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the running app's log device.
void WriteLog(LogLevel level, std::string_view line);

// `format_string` lets fmt check the pattern against the argument types at compile time, so the
// pattern has to be a constant expression.
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sous
