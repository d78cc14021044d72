/*
 * Supplies the clock, random seeds, console log and save folder from the operating system and
 * spdlog.
 */
#include "platform/desktop/system_parts.h"

#include <cstdlib>
#include <ctime>
#include <random>

#include <pwd.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

namespace sous {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path.
fs::path PathInVariable(const char* name) {
  const char* value = std::getenv(name);
  // A relative path would depend on the folder that the game was started from, so it counts as
  // unset.
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path HomeFolder() {
  if (fs::path home = PathInVariable("HOME"); !home.empty()) return home;
  // Without a usable HOME the user database is asked, and the current folder is the last resort.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

DateTime SystemClock::UtcNow() const {
  return floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

DateTime SystemClock::LocalNow() const {
  const DateTime utc = UtcNow();
  const std::time_t time = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&time, &local);
  // The result is local wall time in a type that carries no zone: two hours east of UTC, 7200
  // seconds are added. The offset is the one in force at that moment, daylight saving included.
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

std::uint64_t SystemEntropy::NextSeed() {
  std::random_device device;
  // The device yields 32 bits a call, and the distribution joins several calls to cover all 64.
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

ConsoleLog::ConsoleLog()
    : logger(std::make_shared<spdlog::logger>(
          "game", std::make_shared<spdlog::sinks::stderr_color_sink_st>())) {
  logger->set_pattern("%T.%e %^%l%$: %v");
}

void ConsoleLog::Write(LogLevel level, std::string_view line) {
  // The line goes in as text and not as a format, so braces in it are printed as they are.
  switch (level) {
    case LogLevel::Info: logger->info(line); break;
    case LogLevel::Warning: logger->warn(line); break;
    case LogLevel::Error: logger->error(line); break;
  }
}

fs::path UserDataFolder() {
  const fs::path chosen = PathInVariable("XDG_DATA_HOME");
  // With neither variable set, a home of /home/user gives /home/user/.local/share/sous-slide.
  return (chosen.empty() ? HomeFolder() / ".local/share" : chosen) / "sous-slide";
}

}  // namespace sous
